// Music player benchmark: the player's cost per update and per render while the asset
// pack's song plays, in a real 640x480 window with the real audio device (OpenAL Soft's
// null backend unless ALSOFT_DRIVERS says otherwise). Renders are timed while the song
// loads (three loader steps each: samples, and patterns drawn and read back) and once
// it is idle; updates are timed with a row due at every one (the sequencer tick, bar
// ends and section starts counted apart) and with none due. Main-thread CPU per call,
// against the 16.7 ms frame. Run under xvfb-run; arguments: [loads [rows]]; the data
// folder is $ZORBLAT_DATA_DIR, else ./data.
#include <AL/alc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/audio.h"
#include "host/app.h"
#include "host/app_device.h"
#include "platform/glfw_window.h"
#include "host/startup.h"
#include "music/player.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr double kBudgetMs = 1000.0 / 60;
constexpr int kIdleCalls = 2000;

ALCdevice* alcDevice = nullptr;
ALCcontext* alcContext = nullptr;

double CpuMs() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Samples {
  const char* name;
  std::vector<double> ms = {};

  void Report() const {
    if (ms.empty()) {
      std::printf("%-34s %7s\n", name, "-");
      return;
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double v : sorted) sum += v;
    const double median = sorted[sorted.size() / 2], max = sorted.back();
    std::printf("%-34s %7zu %10.4f %10.4f %10.4f %9.2f%%\n", name, sorted.size(), median, sum / sorted.size(), max,
                100 * max / kBudgetMs);
  }
};

Samples imageRender{"render, loader steps 1-3 (image)"}, loadRender{"render, loader steps 4-70"};
Samples idleRender{"render, idle"};
Samples rowUpdate{"update, row played"}, barUpdate{"update, row + bar end"};
Samples sectionUpdate{"update, row + section start"}, idleUpdate{"update, no row due"};

struct BenchApp : rt_app_App {
  rt_VERoraru_KVPlayer* f_player = nullptr;
  void mark() override { gc_enqueue(f_player); }
  int m_OnCreate() override {
    gc_assign(f_player, gc_new<rt_VERoraru_KVPlayer>());
    f_player->m_KV_Init(32, 4, 3, 3, 4);
    rt_app_SetUpdateRate(60);
    return 0;
  }
  bool f_measure = false;  // off while warming up
  double f_lastMs = 0;     // the last hook's cost

  int m_OnRender() override {
    const int step = f_player->f_chunkStep;
    const double start = CpuMs();
    f_player->m_KV_Alive_R();
    f_lastMs = CpuMs() - start;
    if (f_measure) (step == 1 ? imageRender : step > 0 ? loadRender : idleRender).ms.push_back(f_lastMs);
    return 0;
  }
  int m_OnUpdate() override {
    const int row = f_player->f_row, section = f_player->f_section;
    const double start = CpuMs();
    f_player->m_KV_Alive_U(0, 1);
    const double ms = CpuMs() - start;
    if (f_player->f_row == row) {
      idleUpdate.ms.push_back(ms);
    } else if (f_player->f_section != section) {
      sectionUpdate.ms.push_back(ms);
    } else if (f_player->f_row == 0) {
      barUpdate.ms.push_back(ms);
    } else {
      rowUpdate.ms.push_back(ms);
    }
    return 0;
  }
};

// The player reads ./data/...: a scratch folder whose data/ is the data folder.
bool EnterData() {
  const char* env = std::getenv("ZORBLAT_DATA_DIR");
  if (!env) return true;
  char pattern[] = "/tmp/zorblat_bench_music_XXXXXX";
  const char* dir = mkdtemp(pattern);
  return dir && symlink(env, (std::string(dir) + "/data").c_str()) == 0 && chdir(dir) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int loads = argc > 1 ? std::atoi(argv[1]) : 10;
  const int rows = argc > 2 ? std::atoi(argv[2]) : 4096;
  setenv("ALSOFT_DRIVERS", "null", 0);
  if (!EnterData()) {
    std::fprintf(stderr, "cannot reach the data folder\n");
    return 1;
  }
  if (!wnd_glfw_init()) {
    std::fprintf(stderr, "no display (run under xvfb-run)\n");
    return 1;
  }
  GlfwWindow* window = GlfwWindow::Open(kWidth, kHeight);
  if (!window) return 1;
  wnd_set_current(window);
  alcDevice = alcOpenDevice(nullptr);
  alcContext = alcDevice ? alcCreateContext(alcDevice, nullptr) : nullptr;
  if (!alcContext || !alcMakeContextCurrent(alcContext)) {
    std::fprintf(stderr, "no audio device\n");
    return 1;
  }

  StartRuntime();
  BenchApp* bench = gc_new<BenchApp>();
  bench->g_new();
  app->InvokeOnCreate();
  rt_VERoraru_KVPlayer* player = bench->f_player;

  // The loader prints a line per field it decodes; that output is part of its cost
  // but not of the report.
  std::fflush(stdout);
  const int console = dup(1);
  if (!std::freopen("/dev/null", "w", stdout)) return 1;

  // The first load in a process also pays for the first draw and read-back (driver
  // warm-up); it is reported on its own.
  double warmUpMax = 0;
  for (int l = -1; l < loads; ++l) {
    bench->f_measure = l >= 0;
    player->m_KV_StartSong(String("music/song1.png"), 1, 2, 1, 1, 1, l);
    while (player->f_chunkStep > 0) {
      app->InvokeOnRender();
      if (l < 0) warmUpMax = std::max(warmUpMax, bench->f_lastMs);
    }
    app->InvokeOnRender();  // the first render after loading sets the song playing
  }
  bench->f_measure = true;
  for (int i = 0; i < kIdleCalls; ++i) app->InvokeOnRender();
  // A row due at every update: the schedule is put just behind the clock.
  for (int i = 0; i < rows; ++i) {
    player->f_nextRowTime = rt_app_Millisecs() - 1;
    app->InvokeOnUpdate();
  }
  for (int i = 0; i < kIdleCalls; ++i) {
    player->f_nextRowTime = rt_app_Millisecs() + 1000;
    app->InvokeOnUpdate();
  }

  std::fflush(stdout);
  dup2(console, 1);
  std::printf("Music player, main-thread CPU per call (ms); budget %.1f ms per frame\n", kBudgetMs);
  std::printf("%-34s %7s %10s %10s %10s %10s\n", "", "calls", "median", "mean", "max", "max/frame");
  for (const Samples* s : {&imageRender, &loadRender, &idleRender, &rowUpdate, &barUpdate, &sectionUpdate, &idleUpdate})
    s->Report();
  std::printf("first load of the process (warm-up): slowest render %.3f ms\n", warmUpMax);
  std::printf("player state %d, section %d after %d rows\n", player->f_state, player->f_section, rows);

  alcMakeContextCurrent(nullptr);
  alcDestroyContext(alcContext);
  alcCloseDevice(alcDevice);
  wnd_set_current(nullptr);
  delete window;
  wnd_glfw_terminate();
  return 0;
}
