// The raster side of the generator: an RGBA image, a painter that fills shapes
// into one frame of it at the frame's resolution level, and a sheet that lays
// an image's frames out left to right, then row by row, as the game cuts them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "shapes.h"

namespace assets {

// Colour of a fill at logical point p; d is the shape's distance there, which
// lets a paint shade towards the edge. d is exact within kPaintReach logical
// pixels of the edge; deeper inside it is only known to be below -kPaintReach.
using Paint = std::function<Color(Vec2 p, float d)>;
constexpr float kPaintReach = 3.0f;

Paint solid(Color c);
Paint linear(Vec2 p0, Color c0, Vec2 p1, Color c1);
Paint radial(Vec2 centre, float radius, Color inner, Color outer);

class Image {
 public:
  Image(int width, int height);
  int width() const { return w_; }
  int height() const { return h_; }
  // Source-over compositing of a straight colour with extra coverage.
  void blend(int x, int y, Color c, float coverage);
  void set(int x, int y, Color c);
  Color get(int x, int y) const;
  // 8-bit straight RGBA, rows top to bottom; fully transparent pixels are 0.
  std::vector<uint8_t> rgba8() const;

 private:
  int w_, h_;
  std::vector<float> px_;  // premultiplied
};

class Painter {
 public:
  // Frame of size w x h logical pixels at pixel offset (ox, oy), drawn scale
  // pixels per logical pixel.
  Painter(Image& image, int ox, int oy, int w, int h, float scale);

  void fill(const Shape& s, const Paint& paint, float opacity = 1);
  void fill(const Shape& s, Color c, float opacity = 1) { fill(s, solid(c), opacity); }
  // Paints every pixel of the frame (for backgrounds); paint gets d = -1.
  void flood(const Paint& paint);
  // Multiplies existing alpha by mask(p) (0..1); used to fade layers out.
  void fadeAlpha(const std::function<float(Vec2)>& mask);

  float scale() const { return scale_; }
  int width() const { return w_; }
  int height() const { return h_; }
  Vec2 centre() const { return {w_ / 2.0f, h_ / 2.0f}; }
  // Size of one output pixel in logical units.
  float pixel() const { return 1.0f / scale_; }

 private:
  Image& image_;
  int ox_, oy_, w_, h_;
  float scale_;
};

class Sheet {
 public:
  // count frames of frameW x frameH logical pixels at level `level`; columns 0
  // picks a square-ish layout.
  Sheet(int frameW, int frameH, int count, int level, int columns = 0);
  Painter frame(int index);
  Image& image() { return image_; }
  int level() const { return level_; }
  int count() const { return count_; }

 private:
  int fw_, fh_, count_, level_, cols_;
  Image image_;
};

int defaultColumns(int count);

}  // namespace assets
