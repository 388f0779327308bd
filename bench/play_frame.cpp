// Play frame benchmark: one full-load frame of a running game in a real 640x480 window
// with the game's own assets: the update that plays and records the draw list (101
// tanks in play, 401 bags in flight), then the render that replays it (flush and
// buffer swap included). Reports main-thread CPU, draw calls, texture binds and quads
// per frame against the 16.7 ms budget, beside a bare single-texture batch drawing the
// same number of quads, frame by frame in the same run (bare_batch.h). Every frame
// starts from the same full field. Runs itself under llvmpipe and under Mesa's no-op
// driver (driver_runs.h). Run under xvfb-run from the directory that holds data/ (or
// with ZORBLAT_DATA_DIR set); arguments: [frames [warmup]].
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bare_batch.h"
#include "bench/data_parent.h"
#include "bench/driver_runs.h"
#include "bench/frame_timing.h"
#include "bench/full_load.h"
#include "host/app.h"
#include "bench/bench_window.h"
#include "platform/glfw_window.h"
#include "host/startup.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr double kBudgetMs = 1000.0 / 60;

// The figures every driver's run printed, side by side.
struct Summary {
  std::vector<std::string> rows;

  void Take(const BenchDriver& driver, const std::string& line) {
    double frame = 0, bare = 0, calls = 0, binds = 0, quads = 0;
    if (std::sscanf(line.c_str(), "summary %lf %lf %lf %lf %lf", &frame, &bare, &calls, &binds, &quads) != 5) return;
    char row[200];
    std::snprintf(row, sizeof row, "%-9s %10.3f %10.3f %8.2fx %12.1f %12.1f %10.0f", driver.name, frame, bare,
                  frame / bare, calls, binds, quads);
    rows.push_back(row);
  }

  void Print() const {
    std::printf("\nBoth drivers, medians of main-thread CPU per frame in ms:\n");
    std::printf("%-9s %10s %10s %9s %12s %12s %10s\n", "driver", "frame ms", "bare ms", "ratio", "calls/frame",
                "binds/frame", "quads");
    for (const std::string& row : rows) std::printf("%s\n", row.c_str());
  }
};

}  // namespace

int main(int argc, char** argv) {
  int frames = argc > 1 ? std::atoi(argv[1]) : 120;
  int warmup = argc > 2 ? std::atoi(argv[2]) : 10;
  if (frames <= 0 || warmup < 0) {
    std::fprintf(stderr, "usage: %s [frames [warmup]]\n", argv[0]);
    return 2;
  }
  if (!bench_IsDriverChild()) {
    Summary summary;
    return bench_RunUnderEveryDriver(argv, summary);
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

  // The bare batch samples the page the game's pictures share (or the tanks' own texture).
  BareBatch bare(game->f_images[kImageTanks] ? game->f_images[kImageTanks]->f_surface->Texture() : 0, kWidth, kHeight);
  std::vector<double> updateMs, renderMs, frameMs, bareMs;
  long long calls = 0, binds = 0, quads = 0, quads0 = 0;
  int records = 0, tanks = 0, bags = 0;
  for (int t = 0; t < warmup + frames; ++t) {
    load.Restore();
    tanks = load.Tanks();
    bags = load.FlyingBags();
    const double c0 = ThreadCpuMs();
    app->InvokeOnUpdate();
    const double c1 = ThreadCpuMs();
    const long long calls0 = rt_graphics_device->DrawCalls(), binds0 = rt_graphics_device->TextureBinds();
    quads0 = rt_graphics_device->QuadsDrawn();
    app->InvokeOnRender();
    const double c2 = ThreadCpuMs();
    const int frameQuads = static_cast<int>(rt_graphics_device->QuadsDrawn() - quads0);
    const double b0 = ThreadCpuMs();
    bare.Frame(window, frameQuads);
    const double b1 = ThreadCpuMs();
    if (t < warmup) continue;
    updateMs.push_back(c1 - c0);
    renderMs.push_back(c2 - c1);
    frameMs.push_back(c2 - c0);
    bareMs.push_back(b1 - b0);
    calls += rt_graphics_device->DrawCalls() - calls0;
    binds += rt_graphics_device->TextureBinds() - binds0;
    quads += frameQuads;
    records = game->f_drawCount / kRecordFloats;
  }
  const double update = Median(updateMs), render = Median(renderMs), frame = Median(frameMs);
  std::printf("Driver %s. Full-load play frame in a %dx%d window: %d tanks, %d bags in flight, %d records.\n", bench_DriverName(), kWidth, kHeight,
              tanks, bags, records);
  std::printf("medians over %d frames, main-thread CPU: update %.3f ms, render %.3f ms, frame %.3f ms (%.1f%% of %.1f ms)\n",
              frames, update, render, frame, 100 * frame / kBudgetMs, kBudgetMs);
  std::printf("draw calls per frame: %.1f, texture binds per frame: %.1f, quads per frame: %.0f\n",
              static_cast<double>(calls) / frames, static_cast<double>(binds) / frames,
              static_cast<double>(quads) / frames);
  const double bareFrame = Median(bareMs);
  std::printf("bare single-texture batch, the same quads: %.3f ms; the frame is %.2fx of it\n", bareFrame,
              frame / bareFrame);
  std::printf("summary %.3f %.3f %.1f %.1f %.0f\n", frame, bareFrame, static_cast<double>(calls) / frames,
              static_cast<double>(binds) / frames, static_cast<double>(quads) / frames);
  std::fflush(stdout);
  wnd_glfw_terminate();
  return tanks == kTankSlots && bags == kBagSlots ? 0 : 1;
}
