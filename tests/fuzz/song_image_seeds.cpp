// Seeds for song_image_fuzz: reads a song image through the surface path and writes, for
// each pattern frame, the pixels the loader would read back (the frame drawn over its
// opaque square), in the fuzz target's input layout, one file per frame.
//   song_image_seeds <image> <folder>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "devices/surface.h"

namespace {

constexpr int kFrame = 64, kFrames = 64;
constexpr int kBackgroundRed = 1;  // the loader's square is colour (1, 0, 0)

void PutLittle(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Pixel (x, y) as drawn over the square: premultiplied colour plus what shows through.
uint32_t ReadBack(const unsigned char* pixels, int width, int depth, int x, int y) {
  const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * depth;
  int r = p[0], g = p[0], b = p[0], a = 255;
  if (depth >= 3) g = p[1], b = p[2];
  if (depth == 2 || depth == 4) a = p[depth - 1];
  r = r * a / 255 + kBackgroundRed * (255 - a) / 255;
  g = g * a / 255;
  b = b * a / 255;
  return 0xff000000u | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: song_image_seeds <image> <folder>\n");
    return 2;
  }
  int width = 0, height = 0, depth = 0;
  unsigned char* pixels = loadImage(String(argv[1]), &width, &height, &depth);
  if (!pixels) {
    std::fprintf(stderr, "song_image_seeds: cannot read %s\n", argv[1]);
    return 1;
  }
  const int perRow = width / kFrame;
  std::string name = argv[1];
  name = name.substr(name.rfind('/') + 1);
  for (int f = 0; perRow > 0 && f < kFrames; ++f) {
    const int left = (f % perRow) * kFrame, top = (f / perRow) * kFrame;
    if (top + kFrame > height) break;
    std::vector<uint8_t> seed;
    PutLittle(seed, static_cast<uint32_t>(f), 2);
    PutLittle(seed, static_cast<uint32_t>(width), 4);
    PutLittle(seed, static_cast<uint32_t>(height), 4);
    for (int y = 0; y < kFrame; ++y) {
      for (int x = 0; x < kFrame; ++x) PutLittle(seed, ReadBack(pixels, width, depth, left + x, top + y), 4);
    }
    std::string path = std::string(argv[2]) + "/" + name + "." + std::to_string(f);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out || std::fwrite(seed.data(), 1, seed.size(), out) != seed.size() || std::fclose(out) != 0) {
      std::fprintf(stderr, "song_image_seeds: cannot write %s\n", path.c_str());
      std::exit(1);
    }
  }
  gxtkSurface surface(pixels, width, height, depth);  // frees the pixels as the game does
  return 0;
}
