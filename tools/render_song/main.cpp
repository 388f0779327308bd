// zorblat_render_song: starts the asset pack's song with a given seed in the music
// player, plays it through the real audio device on OpenAL Soft's `wave` backend and
// writes so many seconds of it to a WAV file (16-bit stereo, 44.1 kHz), so anyone can
// listen to the music without playing the game. The loader draws, so a display is
// needed (xvfb-run is enough). One line per bar and a count of the samples started per
// voice go to standard error; the player's loading lines (the song's name and every
// decoded field) go to standard output only with ZORBLAT_VERBOSE=1.
//
//   [ZORBLAT_VERBOSE=1] zorblat_render_song [--seed N] [--seconds S] [--solo VOICE] [--data DIR] OUT.wav
//
// --data names the data folder (default: $ZORBLAT_DATA_DIR, else ./data); --solo plays
// only voice 0..4 (drums, percussion, lead, accompaniment, bass). Playing is real time.
// Like the program's main, it opens the window and the OpenAL device itself and then
// drives the host's update and render calls.
#include <AL/alc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/audio.h"
#include "host/command_line.h"
#include "host/app.h"
#include "platform/glfw_window.h"
#include "host/startup.h"
#include "song_app.h"
#include "voice_audio.h"

namespace {

// The loader draws each pattern into the top-left 64 x 64 pixels; a small window keeps
// every other render cheap.
constexpr int kWindowWidth = 128, kWindowHeight = 128;

ALCdevice* alcDevice = nullptr;
ALCcontext* alcContext = nullptr;

struct Options {
  int seed = 1;
  double seconds = 60;
  int solo = -1;
  std::string data;
  std::string out;
  bool verbose = false;  // the player's loading lines on standard output
};

int Usage() {
  std::fprintf(stderr, "usage: zorblat_render_song [--seed N] [--seconds S] [--solo VOICE] [--data DIR] OUT.wav\n");
  return 1;
}

bool Parse(int argc, char** argv, Options* o) {
  if (const char* env = std::getenv("ZORBLAT_DATA_DIR")) o->data = env;
  const char* verbose = std::getenv("ZORBLAT_VERBOSE");
  o->verbose = verbose && std::string(verbose) == "1";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--seed" && hasValue) {
      o->seed = std::atoi(argv[++i]);
    } else if (arg == "--seconds" && hasValue) {
      o->seconds = std::atof(argv[++i]);
    } else if (arg == "--solo" && hasValue) {
      o->solo = std::atoi(argv[++i]);
    } else if (arg == "--data" && hasValue) {
      o->data = argv[++i];
    } else if (arg.rfind("--", 0) == 0 || !o->out.empty()) {
      return false;
    } else {
      o->out = arg;
    }
  }
  return !o->out.empty() && o->seconds > 0 && o->solo >= -1 && o->solo < VoiceAudio::kVoices;
}

std::string Absolute(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  char* cwd = getcwd(nullptr, 0);
  std::string out = std::string(cwd ? cwd : ".") + "/" + path;
  std::free(cwd);
  return out;
}

// The player reads ./data/...: a scratch folder whose data/ is the given folder
// becomes the working directory. Also holds the OpenAL configuration.
std::string MakeScratch(const std::string& data) {
  char pattern[] = "/tmp/zorblat_render_XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (!dir) return "";
  std::string scratch = dir;
  if (!data.empty() && symlink(Absolute(data).c_str(), (scratch + "/data").c_str()) != 0) return "";
  return scratch;
}

void RemoveScratch(const std::string& scratch) {
  unlink((scratch + "/data").c_str());
  unlink((scratch + "/alsoft.conf").c_str());
  rmdir(scratch.c_str());
}

// OpenAL Soft reads its configuration when the first device opens.
bool ConfigureWaveBackend(const std::string& scratch, const std::string& out) {
  std::string conf = scratch + "/alsoft.conf";
  FILE* f = std::fopen(conf.c_str(), "w");
  if (!f) return false;
  std::fprintf(f, "[general]\ndrivers=wave\nchannels=stereo\nsample-type=int16\nfrequency=44100\n[wave]\nfile=%s\n",
               out.c_str());
  std::fclose(f);
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  return true;
}

bool OpenAudio() {
  alcDevice = alcOpenDevice(nullptr);
  if (!alcDevice) return false;
  alcContext = alcCreateContext(alcDevice, nullptr);
  return alcContext && alcMakeContextCurrent(alcContext);
}

// The file is complete once the device is closed.
void CloseAudio() {
  alcMakeContextCurrent(nullptr);
  if (alcContext) alcDestroyContext(alcContext);
  if (alcDevice) alcCloseDevice(alcDevice);
  alcContext = nullptr;
  alcDevice = nullptr;
}

// Updates at the song's rate and one render after each, until `seconds` have passed
// since start-up.
void Play(Window* window, double seconds) {
  const double period = 1.0 / SongApp::kUpdatesPerSecond;
  const double start = window->Time();
  app->InvokeOnCreate();
  app->InvokeOnRender();
  double next = window->Time() + period;
  while (window->Time() - start < seconds) {
    window->PollEvents();
    const double wait = next - window->Time();
    if (wait > 0) window->Sleep(wait);
    app->InvokeOnUpdate();
    app->InvokeOnRender();
    next += period;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, &options)) return Usage();
  // The player reads this as the game reads its --verbose.
  LaunchOptions launch;
  launch.verbose = options.verbose;
  KeepLaunchOptions(launch);
  const std::string out = Absolute(options.out);
  if (options.data.empty()) options.data = "data";
  const std::string scratch = MakeScratch(options.data);
  if (scratch.empty() || chdir(scratch.c_str()) != 0 || !ConfigureWaveBackend(scratch, out)) {
    std::fprintf(stderr, "zorblat_render_song: cannot prepare %s\n", scratch.c_str());
    return 2;
  }

  if (!wnd_glfw_init()) {
    std::fprintf(stderr, "zorblat_render_song: no display\n");
    return 2;
  }
  GlfwWindow* window = GlfwWindow::Open(kWindowWidth, kWindowHeight);
  if (!window) {
    std::fprintf(stderr, "zorblat_render_song: no window\n");
    return 2;
  }
  window->SetTitle("Zorblat song");
  wnd_set_current(window);
  if (!OpenAudio()) {
    std::fprintf(stderr, "zorblat_render_song: the wave backend did not open\n");
    return 2;
  }

  StartRuntime();
  SongApp* song = gc_new<SongApp>();
  song->f_seed = options.seed;
  song->f_report = stderr;
  song->g_new();
  VoiceAudio* audio = gc_new<VoiceAudio>();
  audio->solo = options.solo;
  gc_assign(app->audio, static_cast<gxtkAudio*>(audio));
  rt_audio_SetAudioDevice(audio);

  Play(window, options.seconds);
  for (int v = 0; v < VoiceAudio::kVoices; ++v) {
    std::fprintf(stderr, "voice %d channel %d: %d samples started\n", v, VoiceAudio::kTopChannel - 1 - v,
                 audio->started[v]);
  }

  CloseAudio();
  wnd_set_current(nullptr);
  delete window;
  wnd_glfw_terminate();
  RemoveScratch(scratch);
  return 0;
}
