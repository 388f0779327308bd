// Helpers shared by the image families: tank colours, outlines, shadows and
// shading (see art.h).
#include "art.h"

namespace assets {

Color tankColor(int kind) {
  switch (kind) {
    case 1: return rgb(255, 232, 56);   // the player: bright lemon yellow
    case 2: return rgb(206, 58, 48);    // red
    case 3: return rgb(58, 108, 214);   // blue
    default: return rgb(186, 66, 190);  // magenta
  }
}

void fillOutlined(Painter& p, const Shape& s, const Paint& paint, Color rim, float w) {
  p.fill(grow(s, w), rim);
  p.fill(s, paint);
}

void dropShadow(Painter& p, const Shape& s, Vec2 by, float alpha) {
  p.fill(moved(grow(s, 0.3f), by), Color{0, 0, 0, alpha});
}

Paint litFrom(Color base, const Shape& s, float contrast) {
  float top = s.box.y0, bottom = s.box.y1;
  return [=](Vec2 q, float d) {
    float t = clampf((q.y - top) / std::max(0.001f, bottom - top), 0, 1);
    Color c = shade(base, 1 + contrast * (0.5f - t) * 1.2f);
    float edge = smoothstep(-1.2f, 0.0f, d);  // darker in the last pixel or so
    return shade(c, 1 - 0.25f * edge);
  };
}

}  // namespace assets
