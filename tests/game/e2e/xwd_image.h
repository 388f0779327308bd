// Screenshots: the XWD dump of a window (as `xwd -silent -id WIN` writes it) decoded
// into RGB pixels, with the few comparisons the end-to-end checks need, and saving
// as PPM (which ImageMagick or an image viewer turns into PNG).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  int r, g, b;
};

class Screenshot {
 public:
  // Empty (width 0) when the data is not a 24- or 32-bit TrueColor XWD dump.
  static Screenshot FromXwd(const std::string& data);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0; }
  Rgb At(int x, int y) const;
  // Pixels that differ between two shots of the same size.
  int CountDifferences(const Screenshot& other) const;
  bool SavePpm(const std::string& path) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;  // 0xRRGGBB, row-major
};

// Within `tolerance` per channel.
bool Near(Rgb a, Rgb b, int tolerance);
