// Draw-list benchmark: the game with a full frame of 2499 records (sprites, rectangles,
// ellipses and bitmap text) in a real 640x480 window. Measures one update that records
// the list, one render that replays it (flush and buffer swap included) and the GL draw
// calls per frame, against the 16.7 ms frame budget. Two orders: records grouped by
// kind, and kinds interleaved (the kind changes at every record). Two sheets: one
// made in memory (a surface of its own, so every change between a sprite and a shape
// switches textures) and the game's own pictures as it loads them (on shared atlas
// pages, whose white texel the shapes draw with). Runs itself under llvmpipe and under
// Mesa's no-op driver (driver_runs.h). Run under xvfb-run from the directory that holds
// data/ (or with ZORBLAT_DATA_DIR set); arguments: [frames [warmup]].
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/data_parent.h"
#include "bench/driver_runs.h"
#include "bench/frame_timing.h"
#include "framework/graphics.h"
#include "game/app.h"
#include "host/app.h"
#include "bench/bench_window.h"
#include "platform/glfw_window.h"
#include "host/startup.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;  // level 2: 32 x 32 pixel sprite frames
constexpr int kRecords = 2499;
constexpr double kBudgetMs = 1000.0 / 60;

// The game with a mode handler that records one busy frame.
struct BenchGame : rt_ZAP_MyApp {
  bool interleaved = false;

  int m_Menu() override {
    m_CLS2D(0, 0, 80, 1);
    if (interleaved) {
      RecordInterleaved();
    } else {
      RecordGrouped();
    }
    return 0;
  }

  // Frame i of slot, within the frames the slot's picture has.
  float FrameOf(int slot, int i) { return static_cast<float>(i % f_imageInfo[ZapInfo(slot, kInfoFrames)]); }

  void Sprite(int i) {
    m_SetRot(static_cast<float>((i * 37) % 360));
    m_SetSize(1.5f);
    m_Alpha(0.5f + (i % 5) * 0.1f);
    const int slot = kImageTanks + i % 3;
    m_DrawImg(slot, static_cast<float>((i * 53) % 640), static_cast<float>((i * 29) % 480), FrameOf(slot, i));
  }
  void Rect(int i) {
    m_SetCol(static_cast<float>(i % 255), 100, 200, 0.6f);
    m_Rect(static_cast<float>((i * 31) % 600), static_cast<float>((i * 17) % 440), 24, 12);
  }
  void Oval(int i) {
    m_SetCol(255, 255, static_cast<float>(i % 255), 0.4f);
    m_Oval(static_cast<float>((i * 41) % 640), static_cast<float>((i * 23) % 480), 8, 8);
  }
  void Text(int i) {
    m_ResetDraw();
    m_SetSize(1.5f);
    m_Text(static_cast<float>((i * 13) % 560), static_cast<float>((i * 7) % 470), String("SCORE 00012345"), 0, 0);
  }

  // 1500 sprites, 400 rectangles, 200 ellipses, then text to the limit.
  void RecordGrouped() {
    int i = 0;
    for (; i < 1500; ++i) Sprite(i);
    for (; i < 1900; ++i) Rect(i);
    for (; i < 2100; ++i) Oval(i);
    while (f_drawCount <= kLastRecordStart) Text(i++);
  }

  // The same mix with the kind changing at every record.
  void RecordInterleaved() {
    for (int i = 0; f_drawCount <= kLastRecordStart; ++i) {
      switch (i % 6) {
        case 0: case 2: case 4: Sprite(i); break;
        case 1: Rect(i); break;
        case 3: Oval(i); break;
        default:
          m_ResetDraw();
          m_DrawImg(kImageFont, static_cast<float>((i * 13) % 600), static_cast<float>((i * 7) % 470),
                    FrameOf(kImageFont, 33 + i % 60));
          break;
      }
    }
  }
};

// One 512 x 512 sheet made in memory: the font's 128 cells in rows 0-7, then tanks, bags,
// explosions.
void InstallMadeSheet(BenchGame* game) {
  gxtkSurface* surface = rt_graphics_device->CreateSurface(512, 512);
  rt_graphics_Image* atlas = gc_new<rt_graphics_Image>()->m_Init(surface, 1, 0);
  game->f_images[kImageFont] = atlas->m_GrabImage(0, 0, 32, 32, 128, 1);
  for (int s = kImageTanks; s <= kImageExplosion; ++s) {
    game->f_images[s] = atlas->m_GrabImage(0, 256 + 32 * (s - kImageTanks), 32, 32, 16, 1);
  }
  game->f_fontSlot = kImageFont;
  game->f_imageInfo[ZapInfo(kImageFont, kInfoWidth)] = 7;
  game->f_imageInfo[ZapInfo(kImageFont, kInfoHeight)] = 10;
  game->f_imageInfo[ZapInfo(kImageFont, kInfoFrames)] = 128;
  for (int s = kImageTanks; s <= kImageExplosion; ++s) {
    game->f_imageInfo[ZapInfo(s, kInfoWidth)] = 32;
    game->f_imageInfo[ZapInfo(s, kInfoHeight)] = 32;
    game->f_imageInfo[ZapInfo(s, kInfoFrames)] = 16;
  }
}

struct Result {
  std::vector<double> updateMs, renderMs, renderWallMs;
  long long calls = 0;
  int records = 0;
};

Result Measure(BenchGame* game, bool interleaved, int warmup, int frames) {
  game->interleaved = interleaved;
  Result r;
  for (int t = 0; t < warmup + frames; ++t) {
    double c0 = ThreadCpuMs();
    app->InvokeOnUpdate();
    double c1 = ThreadCpuMs();
    long long calls0 = rt_graphics_device->DrawCalls();
    auto w0 = std::chrono::steady_clock::now();
    app->InvokeOnRender();
    auto w1 = std::chrono::steady_clock::now();
    double c2 = ThreadCpuMs();
    if (t < warmup) continue;
    r.updateMs.push_back(c1 - c0);
    r.renderMs.push_back(c2 - c1);
    r.renderWallMs.push_back(std::chrono::duration<double, std::milli>(w1 - w0).count());
    r.calls += rt_graphics_device->DrawCalls() - calls0;
    r.records = game->f_drawCount / kRecordFloats;
  }
  return r;
}

// The rows every driver's run printed, side by side: order, update and render ms.
struct Summary {
  std::vector<std::string> rows;

  void Take(const BenchDriver& driver, const std::string& line) {
    char sheet[32], order[32];
    int records = 0;
    double update = 0, render = 0, wall = 0, calls = 0;
    if (std::sscanf(line.c_str(), "%31s %31s %d %lf %lf %lf %lf", sheet, order, &records, &update, &render, &wall,
                    &calls) != 7) {
      return;
    }
    char row[160];
    std::snprintf(row, sizeof row, "%-9s %-7s %-12s %12.3f %12.3f %14.3f %12.1f", driver.name, sheet, order, update,
                  render, wall, calls);
    rows.push_back(row);
  }

  void Print() const {
    std::printf("\nBoth drivers, medians in ms (main-thread CPU; render wall time):\n");
    std::printf("%-9s %-7s %-12s %12s %12s %14s %12s\n", "driver", "sheet", "order", "update ms", "render ms",
                "render wall ms", "calls/frame");
    for (const std::string& row : rows) std::printf("%s\n", row.c_str());
  }
};

}  // namespace

// With ZORBLAT_BENCH_DRIVER_CHILD set it measures once, under the driver it was given;
// otherwise it runs itself once per driver and sums up.
int main(int argc, char** argv) {
  int frames = argc > 1 ? std::atoi(argv[1]) : 60;
  int warmup = argc > 2 ? std::atoi(argv[2]) : 5;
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

  // Start-up as the program does, with the benchmark's game in place of the real one,
  // then the game's loader until every picture is in.
  StartRuntime();
  BenchGame* game = gc_new<BenchGame>();
  game->g_new();
  app->InvokeOnCreate();
  app->InvokeOnRender();
  for (int i = 0; i < 100 && game->f_loadStep > 0; ++i) {
    app->InvokeOnUpdate();
    app->InvokeOnRender();
  }
  bool loaded = game->f_images[kImageFont] != nullptr;
  for (int slot = kImageTanks; slot <= kImageExplosion; ++slot) loaded = loaded && game->f_images[slot] != nullptr;
  if (!loaded) std::printf("warning: the game's pictures did not load (is data/ here?): loaded rows left out\n");

  std::printf("Driver %s. Full draw list in a %dx%d window; medians over %d frames (main-thread CPU).\n",
              bench_DriverName(), kWidth, kHeight, frames);
  std::printf("%-7s %-12s %8s %12s %12s %14s %12s %10s\n", "sheet", "order", "records", "update ms", "render ms",
              "render wall ms", "calls/frame", "budget %");
  bool full = true;
  // The loaded pictures first: the made sheet then takes their slots.
  for (bool made : {false, true}) {
    if (made) {
      InstallMadeSheet(game);
    } else if (!loaded) {
      continue;
    }
    for (bool interleaved : {false, true}) {
      Result r = Measure(game, interleaved, warmup, frames);
      double update = Median(r.updateMs), render = Median(r.renderMs), wall = Median(r.renderWallMs);
      std::printf("%-7s %-12s %8d %12.3f %12.3f %14.3f %12.1f %9.1f%%\n", made ? "made" : "loaded",
                  interleaved ? "interleaved" : "grouped", r.records, update, render, wall,
                  static_cast<double>(r.calls) / frames, 100 * (update + std::max(render, wall)) / kBudgetMs);
      if (r.records != kRecords) full = false;
    }
  }
  std::printf("budget: one update plus one render against %.1f ms per frame\n", kBudgetMs);
  std::fflush(stdout);
  wnd_glfw_terminate();
  if (!full) {
    std::printf("the draw list was not full\n");
    return 1;
  }
  return 0;
}
