// zorblat_soak: plays the game with the automatic player through the real host loop,
// in a real window with real OpenAL, for a number of game minutes, and fails if an
// update breaks the game's invariants or if memory keeps growing after the first game.
// scripts/soak.sh runs it under Xvfb with a window manager and OpenAL's null backend.
//
//   zorblat_soak [--minutes M] [--sample-every UPDATES] [--leak-kib K] [--seed S] [--music]
//
// Exit status 0 on a pass, 1 on a failure (the reason is printed), 2 when it could not
// run (bad options, no display, no sound device).
#include <AL/alc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "host/app.h"
#include "host/command_line.h"
#include "host/startup.h"
#include "platform/glfw_window.h"
#include "soak/soak_game.h"
#include "soak/soak_run.h"
#include "soak/soak_window.h"

namespace {

constexpr int kCannotRun = 2;
constexpr int kWindowWidth = 640, kWindowHeight = 480;

const char kUsage[] =
    "usage: zorblat_soak [--minutes M] [--sample-every UPDATES] [--leak-kib K] [--seed S] [--music]\n"
    "  --minutes M            game minutes to play (default 60; 3600 updates each)\n"
    "  --sample-every N       updates between memory samples (default 3600, a game minute);\n"
    "                         the pauses, resizes, iconifies and game lengths keep pace with it\n"
    "  --leak-kib K           leak K KiB of collected objects and K KiB of malloc every sample,\n"
    "                         to show that the soak catches a leak\n"
    "  --seed S               the director's and player's random seed\n"
    "  --music                play as the game does with --music: the music player runs too\n";

bool ParseOptions(int argc, char** argv, SoakOptions* options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--music") {
      options->music = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    char* end = nullptr;
    if (arg == "--minutes") {
      options->minutes = std::strtod(value, &end);
      if (options->minutes <= 0) return false;
    } else if (arg == "--sample-every") {
      options->sampleEvery = static_cast<int>(std::strtol(value, &end, 10));
      if (options->sampleEvery < 60) return false;
    } else if (arg == "--leak-kib") {
      options->leakKib = static_cast<int>(std::strtol(value, &end, 10));
      if (options->leakKib < 0) return false;
    } else if (arg == "--seed") {
      options->seed = static_cast<uint32_t>(std::strtoul(value, &end, 10));
    } else {
      return false;
    }
    if (!end || *end != '\0') return false;
  }
  return true;
}

// The game reads data/ and writes its state file in the working directory; a soak
// works in a fresh one, with data/ linked to $ZORBLAT_DATA_DIR or to ./data.
std::string MakeWorkingDir() {
  namespace fs = std::filesystem;
  std::error_code error;
  const char* given = std::getenv("ZORBLAT_DATA_DIR");
  const fs::path data = fs::absolute(given && *given ? fs::path(given) : fs::path("data"), error);
  if (error || !fs::is_directory(data)) {
    std::fprintf(stderr, "zorblat_soak: no data folder at %s (set ZORBLAT_DATA_DIR)\n", data.c_str());
    return "";
  }
  char name[] = "/tmp/zorblat-soak-XXXXXX";
  if (!mkdtemp(name)) return "";
  fs::create_directory_symlink(data, fs::path(name) / "data", error);
  if (error || chdir(name) != 0) {
    fs::remove_all(name, error);
    return "";
  }
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  SoakOptions options;
  if (!ParseOptions(argc, argv, &options)) {
    std::fputs(kUsage, stderr);
    return kCannotRun;
  }
  const std::string dir = MakeWorkingDir();
  if (dir.empty()) return kCannotRun;
  if (!wnd_glfw_init()) {
    std::fprintf(stderr, "zorblat_soak: no display\n");
    return kCannotRun;
  }
  GlfwWindow* real = GlfwWindow::Open(kWindowWidth, kWindowHeight);
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (!real || !context || !alcMakeContextCurrent(context)) {
    std::fprintf(stderr, "zorblat_soak: %s\n", real ? "no sound device (set ALSOFT_DRIVERS=null)" : "no window");
    return kCannotRun;
  }
  real->SetTitle("Zorblat");

  int status = 1;
  {
    SoakWindow window(*real);
    wnd_set_current(&window);
    LaunchOptions launch;
    launch.music = options.music;
    KeepLaunchOptions(launch);
    StartRuntime();
    SoakGame* game = gc_new<SoakGame>();
    game->g_new();
    SoakRun run(window, game, options);
    game->hooks = &run;

    const auto start = std::chrono::steady_clock::now();
    try {
      app->Run();
    } catch (ThrowableObject*) {
      window.Stop("the game threw an exception");
    } catch (const char* error) {
      window.Stop(std::string("the runtime failed: ") + error);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    game->hooks = nullptr;
    status = run.Finish(wall);
    wnd_set_current(nullptr);
  }

  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
  delete real;
  wnd_glfw_terminate();
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return status;
}
