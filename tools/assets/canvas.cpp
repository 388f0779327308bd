// Image, painter and frame sheet (see canvas.h).
#include "canvas.h"

#include <cmath>

namespace assets {

// Ignores both the point and the distance.
Paint solid(Color c) {
  return [c](Vec2, float) { return c; };
}

// t is the projection of p - p0 on the axis divided by its squared length and clamped, so c0 holds
// up to p0 and c1 from p1 on; with p0 (0, 3) and p1 (0, 29), a point at y 16 gets t 0.5.
Paint linear(Vec2 p0, Color c0, Vec2 p1, Color c1) {
  Vec2 axis = p1 - p0;
  float len2 = dot(axis, axis);
  return [=](Vec2 p, float) { return mix(c0, c1, clampf(dot(p - p0, axis) / len2, 0, 1)); };
}

// t is the distance from the centre over the radius, clamped, so outer holds beyond the radius.
Paint radial(Vec2 centre, float radius, Color inner, Color outer) {
  return [=](Vec2 p, float) { return mix(inner, outer, clampf(length(p - centre) / radius, 0, 1)); };
}

// Four zeroed floats per pixel: every pixel starts transparent.
Image::Image(int width, int height) : w_(width), h_(height), px_(static_cast<size_t>(width) * height * 4, 0.0f) {}

// Premultiplied source-over: the colour weighted by a plus the old value weighted by 1 - a; alpha
// builds up the same way, and zero coverage leaves the pixel as it was.
void Image::blend(int x, int y, Color c, float coverage) {
  float a = clampf(c.a * coverage, 0, 1);
  if (a <= 0) return;
  float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  float keep = 1 - a;
  p[0] = c.r * a + p[0] * keep;
  p[1] = c.g * a + p[1] * keep;
  p[2] = c.b * a + p[2] * keep;
  p[3] = a + p[3] * keep;
}

// Overwrites the pixel, storing it premultiplied.
void Image::set(int x, int y, Color c) {
  float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  p[0] = c.r * c.a;
  p[1] = c.g * c.a;
  p[2] = c.b * c.a;
  p[3] = c.a;
}

// Undoes the premultiplication; a pixel with zero alpha comes back as transparent black to avoid
// dividing by zero.
Color Image::get(int x, int y) const {
  const float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
  if (p[3] <= 0) return {0, 0, 0, 0};
  return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

// Pixels whose alpha rounds to 0 keep the zeros the vector starts with.
std::vector<uint8_t> Image::rgba8() const {
  std::vector<uint8_t> out(px_.size());
  auto q = [](float v) { return static_cast<uint8_t>(std::lround(clampf(v, 0, 1) * 255.0f)); };
  for (size_t i = 0; i < px_.size(); i += 4) {
    uint8_t a = q(px_[i + 3]);
    if (a == 0) continue;  // leave fully transparent pixels black
    float inv = 1.0f / px_[i + 3];
    out[i] = q(px_[i] * inv);
    out[i + 1] = q(px_[i + 1] * inv);
    out[i + 2] = q(px_[i + 2] * inv);
    out[i + 3] = a;
  }
  return out;
}

Painter::Painter(Image& image, int ox, int oy, int w, int h, float scale)
    : image_(image), ox_(ox), oy_(oy), w_(w), h_(h), scale_(scale) {}

// The shape's box is turned into output pixels, widened by one pixel on each side for the
// antialiased edge and clamped to the frame; ox and oy are added only when blending.
void Painter::fill(const Shape& s, const Paint& paint, float opacity) {
  int maxX = static_cast<int>(std::lround(w_ * scale_)), maxY = static_cast<int>(std::lround(h_ * scale_));
  int x0 = std::max(0, static_cast<int>(std::floor(s.box.x0 * scale_)) - 1);
  int y0 = std::max(0, static_cast<int>(std::floor(s.box.y0 * scale_)) - 1);
  int x1 = std::min(maxX, static_cast<int>(std::ceil(s.box.x1 * scale_)) + 1);
  int y1 = std::min(maxY, static_cast<int>(std::ceil(s.box.y1 * scale_)) + 1);
  // Work in blocks: one distance at a block's centre tells whether the whole
  // block is clear of the edge. The margin allows for shapes whose distance is
  // only approximate (ellipses, bumpy outlines).
  const int block = 8;
  // Half an 8-pixel block's diagonal is about 5.66 pixels; times 1.5 plus 1.5 makes about 10
  // output pixels, turned into logical units, so about 5 at level 2.
  const float clear = (block * 0.7072f * 1.5f + 1.5f) / scale_;
  for (int by = y0; by < y1; by += block) {
    for (int bx = x0; bx < x1; bx += block) {
      int ex = std::min(bx + block, x1), ey = std::min(by + block, y1);
      Vec2 mid{(bx + ex) * 0.5f / scale_, (by + ey) * 0.5f / scale_};
      float dMid = s(mid);
      if (dMid > clear) continue;  // wholly outside
      // Deep inside, every pixel is fully covered and paints, which only look
      // at the distance within kPaintReach of the edge, get the centre's.
      bool inside = dMid < -clear - kPaintReach;
      for (int y = by; y < ey; ++y) {
        for (int x = bx; x < ex; ++x) {
          Vec2 p{(x + 0.5f) / scale_, (y + 0.5f) / scale_};
          float d = inside ? dMid : s(p);
          // d is logical, so d * scale is in output pixels: a pixel centre on the edge gets 0.5,
          // one half a pixel inside gets full coverage.
          float coverage = clampf(0.5f - d * scale_, 0, 1);
          if (coverage <= 0) continue;
          image_.blend(ox_ + x, oy_ + y, paint(p, d), coverage * opacity);
        }
      }
    }
  }
}

// Covers the frame's whole pixel area with full coverage and d -1.
void Painter::flood(const Paint& paint) {
  int maxX = static_cast<int>(std::lround(w_ * scale_)), maxY = static_cast<int>(std::lround(h_ * scale_));
  for (int y = 0; y < maxY; ++y)
    for (int x = 0; x < maxX; ++x) image_.blend(ox_ + x, oy_ + y, paint({(x + 0.5f) / scale_, (y + 0.5f) / scale_}, -1), 1);
}

// Each pixel goes out as a straight colour, has its alpha scaled and is stored premultiplied
// again.
void Painter::fadeAlpha(const std::function<float(Vec2)>& mask) {
  int maxX = static_cast<int>(std::lround(w_ * scale_)), maxY = static_cast<int>(std::lround(h_ * scale_));
  for (int y = 0; y < maxY; ++y) {
    for (int x = 0; x < maxX; ++x) {
      Color c = image_.get(ox_ + x, oy_ + y);
      c.a *= clampf(mask({(x + 0.5f) / scale_, (y + 0.5f) / scale_}), 0, 1);
      image_.set(ox_ + x, oy_ + y, c);
    }
  }
}

// The smallest column count whose square holds count: 15 or 16 frames give 4, 17 give 5, and 0 or
// 1 give 1.
int defaultColumns(int count) {
  int cols = 1;
  while (cols * cols < count) ++cols;
  return cols;
}

// Rows are count divided by columns, rounded up; 15 frames of 64 by 64 at level 2 with 4 columns
// make a 512 by 512 image.
Sheet::Sheet(int frameW, int frameH, int count, int level, int columns)
    : fw_(frameW),
      fh_(frameH),
      count_(count),
      level_(level),
      cols_(columns > 0 ? columns : defaultColumns(count)),
      image_(frameW * level * cols_, frameH * level * ((count + cols_ - 1) / cols_)) {}

// The offset is in output pixels (column times frame width times level), while the Painter keeps
// the logical frame size and draws at level pixels per logical pixel.
Painter Sheet::frame(int index) {
  int col = index % cols_, row = index / cols_;
  return Painter(image_, col * fw_ * level_, row * fh_ * level_, fw_, fh_, static_cast<float>(level_));
}

}  // namespace assets
