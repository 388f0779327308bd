// Sprite benchmark: N rotated, scaled, translucent 16x16 sprites from one 256x256 atlas
// per frame in a 640x480 window, drawn by each path in the table below, plus a bare
// client-array baseline with no device in between. Judged by main-thread CPU per frame,
// under llvmpipe and under Mesa's no-op driver (see driver_runs.h), each path compared
// with the baseline of the same run.
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "bench/bare_batch.h"
#include "bench/driver_runs.h"

#include "devices/graphics.h"
#include "framework/graphics.h"
#include "bench/bench_window.h"
#include "platform/glfw_window.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kAtlasSize = 256;
constexpr int kCell = 16;
constexpr float kScale = 2;

struct Sprite {
  float x, y;          // where the sprite's centre lands
  float angle, spin;   // degrees, and degrees per frame
  float alpha;         // 0.25 .. 1
  int frameX, frameY;  // top-left of its 16x16 cell in the atlas
};

// Shared by every path: the world being drawn.
gxtkGraphics* device;
gxtkSurface* atlas;
GlfwWindow* window;

// ---- The scene ----

// A deterministic scatter of sprites over the window.
std::vector<Sprite> MakeSprites(int n) {
  std::vector<Sprite> sprites(n);
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) * (1.0f / 16777216.0f);
  };
  for (Sprite& s : sprites) {
    s.x = next() * kWidth;
    s.y = next() * kHeight;
    s.angle = next() * 360;
    s.spin = next() * 4 - 2;
    s.alpha = 0.25f + next() * 0.75f;
    int cell = static_cast<int>(next() * 256) & 255;
    s.frameX = (cell % 16) * kCell;
    s.frameY = (cell / 16) * kCell;
  }
  return sprites;
}

// The sprite's matrix in frame t: scaled by two and rotated about its centre, which
// lands on (x, y). The same product the framework forms for a centred image.
void SpriteMatrix(const Sprite& s, int t, float m[6]) {
  float radians = (s.angle + s.spin * t) * 0.0174532924f;
  float c = std::cos(radians) * kScale, sn = std::sin(radians) * kScale;
  m[0] = c;
  m[1] = -sn;
  m[2] = sn;
  m[3] = c;
  const float half = kCell * 0.5f;
  m[4] = s.x - half * m[0] - half * m[2];
  m[5] = s.y - half * m[1] - half * m[3];
}

// 256 cells of soft-edged discs in varied colours, straight alpha as 0xAARRGGBB.
gxtkSurface* MakeAtlas() {
  gxtkSurface* surface = device->CreateSurface(kAtlasSize, kAtlasSize);
  if (!surface) return nullptr;
  Array<int> pixels(kAtlasSize * kAtlasSize);
  for (int y = 0; y < kAtlasSize; ++y) {
    for (int x = 0; x < kAtlasSize; ++x) {
      int cell = (y / kCell) * 16 + x / kCell;
      float dx = (x % kCell) - 7.5f, dy = (y % kCell) - 7.5f;
      float d = std::sqrt(dx * dx + dy * dy);
      int a = d < 6 ? 255 : d < 8 ? static_cast<int>((8 - d) * 127) : 0;
      int r = 64 + (cell * 37) % 192, g = 64 + (cell * 71) % 192, b = 64 + (cell * 113) % 192;
      pixels[y * kAtlasSize + x] = static_cast<int>(static_cast<uint32_t>(a) << 24 | r << 16 | g << 8 | b);
    }
  }
  device->WritePixels2(surface, pixels, 0, 0, kAtlasSize, kAtlasSize, 0, kAtlasSize);
  return surface;
}

// ---- Path: the graphics device ----

long long device_calls;

void DeviceFrame(const std::vector<Sprite>& sprites, int t) {
  if (!device->Validate()) return;
  device->BeginRender();
  device->SetColor(255, 255, 255);
  device->SetAlpha(1);
  device->SetBlend(0);
  device->SetScissor(0, 0, device->Width(), device->Height());
  device->SetMatrix(1, 0, 0, 1, 0, 0);
  device->Cls(32, 32, 48);
  long long before = device->DrawCalls();
  float m[6];
  for (const Sprite& s : sprites) {
    SpriteMatrix(s, t, m);
    device->SetMatrix(m[0], m[1], m[2], m[3], m[4], m[5]);
    device->SetAlpha(s.alpha);
    device->DrawSurface2(atlas, 0, 0, s.frameX, s.frameY, kCell, kCell);
  }
  device->Flush();
  device_calls += device->DrawCalls() - before;
  device->EndRender();
}

long long DeviceCalls() { return device_calls; }

// ---- Path: bare baseline, the same quads through a plain client-array batch ----

BareVertex bare_vertices[1024];
uint16_t bare_indices[1536];
int bare_quads;
long long bare_calls;

void BareFlush() {
  if (bare_quads == 0) return;
  glDrawElements(GL_TRIANGLES, bare_quads * 6, GL_UNSIGNED_SHORT, bare_indices);
  ++bare_calls;
  bare_quads = 0;
}

void BareFrame(const std::vector<Sprite>& sprites, int t) {
  bench_BareFrameState(kWidth, kHeight, bare_vertices, 32 / 255.0f, 32 / 255.0f, 48 / 255.0f);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, atlas->Texture());

  const float us = atlas->UScale(), vs = atlas->VScale();
  float m[6];
  for (const Sprite& s : sprites) {
    SpriteMatrix(s, t, m);
    uint32_t a = static_cast<uint32_t>(s.alpha * 255);
    uint32_t c = static_cast<uint32_t>(255 * s.alpha);
    uint32_t color = c | c << 8 | c << 16 | a << 24;
    float u0 = s.frameX * us, u1 = (s.frameX + kCell) * us;
    float v0 = s.frameY * vs, v1 = (s.frameY + kCell) * vs;
    const float corners[4][4] = {{0, 0, u0, v0}, {kCell, 0, u1, v0}, {kCell, kCell, u1, v1}, {0, kCell, u0, v1}};
    BareVertex* v = &bare_vertices[bare_quads * 4];
    for (int i = 0; i < 4; ++i) {
      float x = corners[i][0], y = corners[i][1];
      v[i].x = x * m[0] + y * m[2] + m[4];
      v[i].y = x * m[1] + y * m[3] + m[5];
      v[i].u = corners[i][2];
      v[i].v = corners[i][3];
      v[i].color = color;
    }
    if (++bare_quads == 256) BareFlush();
  }
  BareFlush();
  glDisable(GL_TEXTURE_2D);
  window->SwapBuffers();
}

long long BareCalls() { return bare_calls; }

void BareInit() {
  for (int q = 0; q < 256; ++q) {
    const uint16_t first = static_cast<uint16_t>(q * 4);
    const uint16_t quad[6] = {first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2),
                              first, static_cast<uint16_t>(first + 2), static_cast<uint16_t>(first + 3)};
    for (int i = 0; i < 6; ++i) bare_indices[q * 6 + i] = quad[i];
  }
}

// ---- Path: the framework, each sprite one rt_graphics_DrawImage2 ----

rt_graphics_Image* sheet;  // the atlas's 256 cells as the frames of one centred image
long long framework_calls;

void FrameworkInit() {
  gc_assign(rt_graphics_device, device);
  gc_assign(rt_graphics_context, gc_new<rt_graphics_GraphicsContext>());
  rt_graphics_Image* whole = gc_new<rt_graphics_Image>()->m_Init(atlas, 1, 0);
  sheet = whole->m_GrabImage(0, 0, kCell, kCell, 256, rt_graphics_Image::CentreHandle);
}

// As the game draws: the frame reset, then per sprite its alpha and one DrawImage2
// (which rotates and scales about the centre handle).
void FrameworkFrame(const std::vector<Sprite>& sprites, int t) {
  if (!device->Validate()) return;
  device->BeginRender();
  rt_graphics_BeginRender();
  rt_graphics_Cls(32, 32, 48);
  long long before = device->DrawCalls();
  for (const Sprite& s : sprites) {
    rt_graphics_SetAlpha(s.alpha);
    int frame = (s.frameY / kCell) * 16 + s.frameX / kCell;
    rt_graphics_DrawImage2(sheet, s.x, s.y, s.angle + s.spin * t, kScale, kScale, frame);
  }
  device->Flush();
  framework_calls += device->DrawCalls() - before;
  rt_graphics_EndRender();
  device->EndRender();
}

long long FrameworkCalls() { return framework_calls; }

// ---- Measuring ----

// A way of drawing the sprites; adding a path is one function and one table entry.
// The first entry is the baseline the others are compared with.
struct Path {
  const char* name;
  void (*frame)(const std::vector<Sprite>& sprites, int t);
  long long (*drawCalls)();  // draw calls issued so far
};

const Path kPaths[] = {
    {"baseline", BareFrame, BareCalls},
    {"device", DeviceFrame, DeviceCalls},
    {"framework", FrameworkFrame, FrameworkCalls},
};

double ThreadCpuSeconds() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec * 1e-9;
}

// Per-path totals over the measured frames.
struct Result {
  std::vector<double> cpuMs;  // main-thread CPU of each frame
  double wallSeconds = 0;
  long long calls = 0;

  double MedianCpuMs() const {
    std::vector<double> sorted = cpuMs;
    std::sort(sorted.begin(), sorted.end());
    size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  }
  double MeanCpuMs() const {
    double sum = 0;
    for (double ms : cpuMs) sum += ms;
    return sum / cpuMs.size();
  }
};

// The paths take turns frame by frame, so both see the same machine load; a frame's
// CPU time includes presenting it.
std::vector<Result> Measure(const std::vector<Sprite>& sprites, int warmup, int frames) {
  const int pathCount = sizeof(kPaths) / sizeof(kPaths[0]);
  std::vector<Result> results(pathCount);
  for (int t = 0; t < warmup + frames; ++t) {
    for (int p = 0; p < pathCount; ++p) {
      window->PollEvents();
      long long calls = kPaths[p].drawCalls();
      double cpu = ThreadCpuSeconds();
      auto wall = std::chrono::steady_clock::now();
      kPaths[p].frame(sprites, t);
      double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
      cpu = ThreadCpuSeconds() - cpu;
      if (t < warmup) continue;
      results[p].cpuMs.push_back(cpu * 1000);
      results[p].wallSeconds += wallSeconds;
      results[p].calls += kPaths[p].drawCalls() - calls;
    }
  }
  return results;
}

// The medians every driver's run printed, keyed by (driver, N, path), side by side.
struct Summary {
  std::map<std::tuple<int, int, std::string>, double> medianMs;
  std::vector<int> counts;

  // A table row of a driver's run: path, N, frames, fps, median (mean), calls.
  void Take(int driver, const std::string& line) {
    char path[32];
    int n = 0, frames = 0;
    double fps = 0, median = 0, mean = 0, calls = 0;
    if (std::sscanf(line.c_str(), "%31s %d %d %lf %lf (%lf) %lf", path, &n, &frames, &fps, &median, &mean, &calls) !=
        7) {
      return;
    }
    medianMs[{driver, n, path}] = median;
    if (std::find(counts.begin(), counts.end(), n) == counts.end()) counts.push_back(n);
  }

  void Print() const {
    std::printf("\nMain-thread CPU ms per frame (median) and the ratio to the baseline of the same run:\n");
    std::printf("%-9s %6s", "path", "N");
    for (const BenchDriver& d : kBenchDrivers) std::printf(" %17s", d.name);
    std::printf("\n");
    for (int n : counts) {
      for (const Path& p : kPaths) {
        std::printf("%-9s %6d", p.name, n);
        for (int d = 0; d < static_cast<int>(std::size(kBenchDrivers)); ++d) {
          auto own = medianMs.find({d, n, p.name});
          auto base = medianMs.find({d, n, kPaths[0].name});
          if (own == medianMs.end() || base == medianMs.end()) {
            std::printf(" %17s", "-");
          } else {
            std::printf(" %9.3f (%4.2fx)", own->second, own->second / base->second);
          }
        }
        std::printf("\n");
      }
    }
  }
};

}  // namespace

// Usage: bench_sprites [frames [warmup [N...]]]; by default 30 frames after 5 of
// warm-up for N = 1,000, 10,000 and 50,000. Runs itself once per driver and sums up;
// with ZORBLAT_BENCH_DRIVER_CHILD set it measures once, under the driver it was given.
int main(int argc, char** argv) {
  int frames = argc > 1 ? std::atoi(argv[1]) : 30;
  int warmup = argc > 2 ? std::atoi(argv[2]) : 5;
  if (frames <= 0 || warmup < 0) {
    std::fprintf(stderr, "usage: %s [frames [warmup [N...]]]\n", argv[0]);
    return 2;
  }
  if (!bench_IsDriverChild()) {
    Summary summary;
    int status = 0;
    for (int d = 0; d < static_cast<int>(std::size(kBenchDrivers)); ++d) {
      int s = bench_RunUnderDriver(argv, kBenchDrivers[d], [&](const std::string& line) { summary.Take(d, line); });
      if (s != 0) status = s;
    }
    summary.Print();
    return status;
  }
  if (!(window = OpenBenchWindow(kWidth, kHeight))) return 1;
  device = gc_new<gxtkGraphics>();
  atlas = MakeAtlas();
  if (!atlas) {
    std::fprintf(stderr, "cannot create the atlas texture\n");
    return 1;
  }
  BareInit();
  FrameworkInit();

  std::printf("Driver %s. Main-thread CPU per frame: median (mean) over the measured frames.\n",
              bench_DriverName());
  std::printf("%-9s %6s %6s %7s %20s %11s\n", "path", "N", "frames", "fps", "cpu ms/frame", "calls/frame");
  bool callsOk = true;
  const int pathCount = sizeof(kPaths) / sizeof(kPaths[0]);
  std::vector<int> counts;
  for (int i = 3; i < argc; ++i) counts.push_back(std::max(1, std::atoi(argv[i])));
  if (counts.empty()) counts = {1000, 10000, 50000};
  for (int n : counts) {
    std::vector<Sprite> sprites = MakeSprites(n);
    const int expectedCalls = (n + 255) / 256;
    std::vector<Result> results = Measure(sprites, warmup, frames);
    for (int p = 0; p < pathCount; ++p) {
      const Result& r = results[p];
      double callsPerFrame = static_cast<double>(r.calls) / frames;
      std::printf("%-9s %6d %6d %7.1f %9.3f (%8.3f) %11.2f\n", kPaths[p].name, n, frames, frames / r.wallSeconds,
                  r.MedianCpuMs(), r.MeanCpuMs(), callsPerFrame);
      if (callsPerFrame != expectedCalls) {
        std::printf("  draw calls per frame should be %d\n", expectedCalls);
        callsOk = false;
      }
    }
    for (int p = 1; p < pathCount; ++p) {
      std::printf("  N=%d %s/%s main-thread CPU: %.2fx (median), %.2fx (mean)\n", n, kPaths[p].name, kPaths[0].name,
                  results[p].MedianCpuMs() / results[0].MedianCpuMs(), results[p].MeanCpuMs() / results[0].MeanCpuMs());
    }
  }
  std::fflush(stdout);
  wnd_glfw_terminate();
  return callsOk ? 0 : 1;
}
