// Colour packing beyond the nominal ranges, and packing skipped for repeated values:
// components pinned to 0..255 with NaN as 0, and a repeat never leaving a stale colour.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "devices/graphics.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Bytes {
  unsigned char r, g, b, a;
  bool operator==(const Bytes& o) const { return std::memcmp(this, &o, 4) == 0; }
};

std::ostream& operator<<(std::ostream& out, const Bytes& b) {
  return out << +b.r << "," << +b.g << "," << +b.b << "," << +b.a;
}

Bytes Packed(const gxtkGraphics* g) {
  Bytes bytes;
  const uint32_t packed = g->PackedColor();
  std::memcpy(&bytes, &packed, 4);
  return bytes;
}

TEST(ColourPacking, ComponentsOutsideTheirRangeArePinnedOneByOne) {
  struct Case {
    float r, g, b, a;
    Bytes bytes;
  } cases[] = {
      {300, -5, kNaN, 0.5f, {150, 0, 0, 127}},
      {255, 255, 255, 2, {255, 255, 255, 255}},
      {100, 100, 100, -1, {0, 0, 0, 0}},
      {100, 50, 25, kNaN, {0, 0, 0, 0}},
      {-0.0f, 1e30f, 254.99f, 1, {0, 255, 254, 255}},
      {0.99f, 255.5f, std::numeric_limits<float>::infinity(), 1, {0, 255, 255, 255}},
  };
  for (const Case& c : cases) {
    gxtkGraphics* g = gc_new<gxtkGraphics>();
    g->SetColor(c.r, c.g, c.b);
    g->SetAlpha(c.a);
    EXPECT_EQ(Packed(g), c.bytes) << c.r << " " << c.g << " " << c.b << " alpha " << c.a;
  }
}

TEST(ColourPacking, RepeatedValuesKeepTheColourOfTheLatestState) {
  gxtkGraphics* g = gc_new<gxtkGraphics>();
  g->SetColor(200, 100, 50);
  g->SetAlpha(0.5f);
  g->SetColor(200, 100, 50);
  EXPECT_EQ(Packed(g), (Bytes{100, 50, 25, 127}));
  g->SetColor(20, 10, 4);
  g->SetAlpha(0.5f);
  EXPECT_EQ(Packed(g), (Bytes{10, 5, 2, 127}));
  // NaN never equals itself: leaving it repacks, and so does setting it twice.
  g->SetAlpha(kNaN);
  g->SetAlpha(kNaN);
  EXPECT_EQ(Packed(g), (Bytes{0, 0, 0, 0}));
  g->SetAlpha(1);
  EXPECT_EQ(Packed(g), (Bytes{20, 10, 4, 255}));
  g->SetColor(kNaN, 10, 4);
  g->SetColor(20, 10, 4);
  EXPECT_EQ(Packed(g), (Bytes{20, 10, 4, 255}));
  // The inline stand-ins share the state with the virtual calls.
  g->ChangeAlpha(0.25f);
  g->ChangeColor(20, 10, 4);
  EXPECT_EQ(Packed(g), (Bytes{5, 2, 1, 63}));
  EXPECT_EQ(g->Alpha(), 0.25f);
  g->SetAlpha(0.25f);
  EXPECT_EQ(Packed(g), (Bytes{5, 2, 1, 63}));
}

}  // namespace
