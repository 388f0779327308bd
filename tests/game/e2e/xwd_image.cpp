// XWD decoding: a big-endian header of 25 words and the window name, the colour map
// entries, then the pixels in the byte order the header gives.
#include "xwd_image.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Header fields are read big-endian whatever byte order the header gives for the pixels.
uint32_t BigEndian32(const std::string& d, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(d[at])) << 24 |
         static_cast<uint32_t>(static_cast<unsigned char>(d[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(d[at + 2])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(d[at + 3]));
}

// Counts the trailing zero bits, so 0xFF0000 gives 16 and a mask of 0 gives 0.
int Shift(uint32_t mask) {
  int s = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++s;
  }
  return s;
}

// Word positions within the header; a field's bytes start at 4 times its index.
enum Field {
  kHeaderSize = 0, kFileVersion = 1, kPixmapDepth = 3, kWidth = 4, kHeight = 5, kByteOrder = 7,
  kBitsPerPixel = 11, kBytesPerLine = 12, kVisualClass = 13, kRedMask = 14, kGreenMask = 15, kBlueMask = 16,
  kColormapEntries = 18, kColors = 19,
};
constexpr int kTrueColor = 4;
constexpr size_t kColorEntryBytes = 12;

}  // namespace

Screenshot Screenshot::FromXwd(const std::string& d) {
  Screenshot shot;
  // 100 bytes hold the 25 header words.
  if (d.size() < 100) return shot;
  auto field = [&](int i) { return BigEndian32(d, 4 * static_cast<size_t>(i)); };
  if (field(kFileVersion) != 7 || field(kVisualClass) != kTrueColor) return shot;
  const uint32_t bpp = field(kBitsPerPixel);
  if (bpp != 32 && bpp != 24) return shot;
  const int width = static_cast<int>(field(kWidth)), height = static_cast<int>(field(kHeight));
  const size_t stride = field(kBytesPerLine);
  // The header size includes the window name, and the colour map follows it at 12 bytes per entry.
  const size_t offset = field(kHeaderSize) + kColorEntryBytes * field(kColors);
  // Makes sure every row the loop reads, stride bytes apart, lies within the data.
  if (width <= 0 || height <= 0 || offset + stride * height > d.size()) return shot;
  (void)kColormapEntries;
  (void)kPixmapDepth;
  // 0 means least significant byte first.
  const bool lsbFirst = field(kByteOrder) == 0;
  const uint32_t masks[3] = {field(kRedMask), field(kGreenMask), field(kBlueMask)};
  const size_t bytes = bpp / 8;

  shot.width_ = width;
  shot.height_ = height;
  shot.pixels_.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = reinterpret_cast<const unsigned char*>(d.data()) + offset + stride * y + bytes * x;
      uint32_t v = 0;
      for (size_t b = 0; b < bytes; ++b) {
        // For example, the 32-bit LSB-first bytes 11 22 33 00 give v = 0x00332211.
        v |= static_cast<uint32_t>(p[b]) << (lsbFirst ? 8 * b : 8 * (bytes - 1 - b));
      }
      uint32_t rgb = 0;
      // Each channel is masked, shifted down and kept to 8 bits, then packed as 0xRRGGBB. With a
      // red mask of 0xFF0000, v = 0x00332211 gives red 0x33, green 0x22 and blue 0x11.
      for (int c = 0; c < 3; ++c) rgb = rgb << 8 | ((v & masks[c]) >> Shift(masks[c]) & 255);
      shot.pixels_[static_cast<size_t>(y) * width + x] = rgb;
    }
  }
  return shot;
}

Rgb Screenshot::At(int x, int y) const {
  // Outside the picture every channel is -1, a value no decoded pixel has.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {-1, -1, -1};
  uint32_t v = pixels_[static_cast<size_t>(y) * width_ + x];
  return {static_cast<int>(v >> 16), static_cast<int>(v >> 8 & 255), static_cast<int>(v & 255)};
}

int Screenshot::CountDifferences(const Screenshot& other) const {
  // Shots of different sizes count every pixel of this one as different.
  if (other.width_ != width_ || other.height_ != height_) return width_ * height_;
  int n = 0;
  for (size_t i = 0; i < pixels_.size(); ++i) n += pixels_[i] != other.pixels_[i];
  return n;
}

bool Screenshot::SavePpm(const std::string& path) const {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // This is a binary PPM header, followed by three bytes per pixel in row order. Success is judged
  // by fclose alone.
  std::fprintf(f, "P6\n%d %d\n255\n", width_, height_);
  for (uint32_t v : pixels_) {
    unsigned char rgb[3] = {static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 8),
                            static_cast<unsigned char>(v)};
    std::fwrite(rgb, 1, 3, f);
  }
  return std::fclose(f) == 0;
}

// Bounds are inclusive: (10,20,30) and (12,20,27) are near at tolerance 3.
bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
