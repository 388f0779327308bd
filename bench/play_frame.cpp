// Play frame benchmark: one full-load frame of a running game in a real 640x480 window
// with the game's own assets: the update that plays and records the draw list (101
// tanks in play, 401 bags in flight), then the render that replays it (flush and
// buffer swap included). Reports main-thread CPU per frame and draw calls per frame
// against the 16.7 ms budget. Every frame starts from the same full field.
// Run under xvfb-run from the directory that holds data/ (or with ZORBLAT_DATA_DIR set);
// arguments: [frames [warmup]].
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/frame_timing.h"
#include "bench/full_load.h"
#include "host/app.h"
#include "bench/bench_window.h"
#include "platform/glfw_window.h"
#include "host/startup.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr double kBudgetMs = 1000.0 / 60;

// The game reads data/ below the working directory.
void EnterDataParent() {
  const char* dir = std::getenv("ZORBLAT_DATA_DIR");
  if (!dir) return;
  std::string parent(dir);
  while (!parent.empty() && parent.back() == '/') parent.pop_back();
  parent = parent.substr(0, parent.find_last_of('/'));
  if (!parent.empty() && chdir(parent.c_str()) != 0) std::perror("chdir");
}

}  // namespace

int main(int argc, char** argv) {
  int frames = argc > 1 ? std::atoi(argv[1]) : 120;
  int warmup = argc > 2 ? std::atoi(argv[2]) : 10;
  if (frames <= 0 || warmup < 0) {
    std::fprintf(stderr, "usage: %s [frames [warmup]]\n", argv[0]);
    return 2;
  }
  EnterDataParent();
  GlfwWindow* window = OpenBenchWindow(kWidth, kHeight);
  if (!window) return 1;

  // Start-up as the program does, then the loader until every asset is in.
  StartRuntime();
  rtMain();
  rt_ZAP_MyApp* game = static_cast<rt_ZAP_MyApp*>(rt_app_device->f_app);
  app->InvokeOnCreate();
  app->InvokeOnRender();
  for (int i = 0; i < 100 && game->f_loadStep > 0; ++i) {
    app->InvokeOnUpdate();
    app->InvokeOnRender();
  }
  int loaded = 0;
  for (int slot : {kImageTanks, kImageBags, kImageExplosion, kImageBackdrop, kImageFont, kImageIcons}) {
    loaded += game->f_images[slot] ? 1 : 0;
  }
  if (loaded < 6) std::printf("warning: only %d of the 6 play images loaded (is data/ here?)\n", loaded);

  game->f_mode = kModeStarting;
  app->InvokeOnUpdate();  // the game starts
  FullLoad load(game);
  load.Fill();

  std::vector<double> updateMs, renderMs, frameMs;
  long long calls = 0;
  int records = 0, tanks = 0, bags = 0;
  for (int t = 0; t < warmup + frames; ++t) {
    load.Restore();
    tanks = load.Tanks();
    bags = load.FlyingBags();
    const double c0 = ThreadCpuMs();
    app->InvokeOnUpdate();
    const double c1 = ThreadCpuMs();
    const long long calls0 = rt_graphics_device->drawCalls;
    app->InvokeOnRender();
    const double c2 = ThreadCpuMs();
    if (t < warmup) continue;
    updateMs.push_back(c1 - c0);
    renderMs.push_back(c2 - c1);
    frameMs.push_back(c2 - c0);
    calls += rt_graphics_device->drawCalls - calls0;
    records = game->f_drawCount / kRecordFloats;
  }
  const double update = Median(updateMs), render = Median(renderMs), frame = Median(frameMs);
  std::printf("Full-load play frame in a %dx%d window: %d tanks, %d bags in flight, %d records.\n", kWidth, kHeight,
              tanks, bags, records);
  std::printf("medians over %d frames, main-thread CPU: update %.3f ms, render %.3f ms, frame %.3f ms (%.1f%% of %.1f ms)\n",
              frames, update, render, frame, 100 * frame / kBudgetMs, kBudgetMs);
  std::printf("draw calls per frame: %.1f\n", static_cast<double>(calls) / frames);
  std::fflush(stdout);
  wnd_glfw_terminate();
  return tanks == kTankSlots && bags == kBagSlots ? 0 : 1;
}
