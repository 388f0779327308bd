// What the graphics device puts on the screen, read back with ReadPixels: premultiplied
// colours under alpha and additive blending, scissor, transformed quads, ellipses,
// polygons, textured sub-rectangles and per-primitive colour inside one batch.
#include <GL/gl.h>

#include <cstdlib>

#include "gl_fixture.h"

namespace {

// Each of R, G and B within one step of the wanted value (blend arithmetic may round).
void ExpectRgbNear(uint32_t got, uint32_t want) {
  // Shifts 16, 8 and 0 pick out the red, green and blue bytes, so the alpha byte above them is
  // never compared.
  for (int shift : {16, 8, 0}) {
    int a = got >> shift & 255, b = want >> shift & 255;
    EXPECT_LE(std::abs(a - b), 1) << std::hex << "got " << got << " want " << want;
  }
}

}  // namespace

TEST_F(GlTest, OriginIsTheTopLeftPixel) {
  g->DrawRect(0, 0, 1, 1);
  ExpectBox(0, 0, 1, 1, 0xffffff, 0x000000);
}

// Half red over blue leaves 127 red and half the blue, 128. Colour 255, 128, 0 at half alpha gives
// 127, 64, 0. Additive adds 100 to 100, 50, 0 to give 200, 150, 100, or adds 50 at half alpha to
// give 150, 100, 50. 200 + 100 clamps at 255.
TEST_F(GlTest, PremultipliedColoursBlendAlphaAndAdditive) {
  struct BlendCase {
    const char* name;
    float clear[3];
    int blend;
    float color[3];
    float alpha;
    uint32_t rgb;
  } cases[] = {
      {"opaque over blue", {0, 0, 255}, 0, {255, 0, 0}, 1, 0xff0000},
      {"half red over blue", {0, 0, 255}, 0, {255, 0, 0}, 0.5f, 0x7f0080},
      {"packing example over black", {0, 0, 0}, 0, {255, 128, 0}, 0.5f, 0x7f4000},
      {"transparent leaves the background", {10, 20, 30}, 0, {255, 255, 255}, 0, 0x0a141e},
      {"additive", {100, 50, 0}, 1, {100, 100, 100}, 1, 0xc89664},
      {"additive at half alpha", {100, 50, 0}, 1, {100, 100, 100}, 0.5f, 0x966432},
      {"additive saturates", {200, 200, 200}, 1, {100, 100, 100}, 1, 0xffffff},
  };
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case clears under blend 0 and switches to its own mode only for the rect, so no mode
    // carries over from the case before.
    g->SetBlend(0);
    g->Cls(c.clear[0], c.clear[1], c.clear[2]);
    g->SetBlend(c.blend);
    g->SetColor(c.color[0], c.color[1], c.color[2]);
    g->SetAlpha(c.alpha);
    g->DrawRect(100, 100, 50, 50);
    ExpectRgbNear(Rgb(120, 120), c.rgb);
  }
}

// Grey 100 over grey 100 stays 0x64 only if the first rect is drawn with blend 0 before the
// switch. The second rect adds 100, giving 0xc8.
TEST_F(GlTest, BlendChangeDrawsThePendingBatchWithTheOldMode) {
  g->Cls(100, 100, 100);
  g->SetColor(100, 100, 100);
  g->DrawRect(0, 0, 10, 10);
  g->SetBlend(1);
  g->DrawRect(20, 0, 10, 10);
  ExpectRgbNear(Rgb(5, 5), 0x646464);
  ExpectRgbNear(Rgb(25, 5), 0xc8c8c8);
}

TEST_F(GlTest, ScissorClipsClearsAndDrawingWithATopLeftOrigin) {
  g->SetColor(255, 255, 255);
  // This rect is still queued when SetScissor runs, so it paints the whole window white. After
  // that, the red clear and the green rect reach only x 10..39, y 20..59, counted from the top.
  g->DrawRect(0, 0, 640, 480);  // pending: drawn unclipped, before the scissor applies
  g->SetScissor(10, 20, 30, 40);
  EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
  g->Cls(255, 0, 0);
  ExpectBox(10, 20, 30, 40, 0xff0000, 0xffffff);
  g->SetColor(0, 255, 0);
  g->DrawRect(0, 0, 640, 480);
  ExpectBox(10, 20, 30, 40, 0x00ff00, 0xffffff);
  EXPECT_EQ(Rgb(0, 0), 0xffffffu);
}

TEST_F(GlTest, FullWindowScissorSwitchesTheTestOff) {
  g->SetScissor(10, 20, 30, 40);
  // A scissor that matches the whole window switches the GL test off, so the clear reaches both
  // far corners.
  g->SetScissor(0, 0, g->Width(), g->Height());
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
  g->Cls(0, 0, 255);
  EXPECT_EQ(Rgb(0, 0), 0x0000ffu);
  EXPECT_EQ(Rgb(639, 479), 0x0000ffu);
}

// Screen x is m0*x + m2*y + m4 and screen y is m1*x + m3*y + m5. For the quarter turn, corners
// (0,0) and (20,10) map to (100,100) and (90,120).
TEST_F(GlTest, QuadsFollowTheMatrix) {
  struct MatrixCase {
    const char* name;
    float m[6];
    float rect[4];
    int box[4];
  } cases[] = {
      {"identity", {1, 0, 0, 1, 0, 0}, {20, 30, 40, 50}, {20, 30, 40, 50}},
      {"scale and translate", {2, 0, 0, 3, 5, 7}, {10, 10, 10, 10}, {25, 37, 20, 30}},
      {"quarter turn", {0, 1, -1, 0, 100, 100}, {0, 0, 20, 10}, {90, 100, 10, 20}},
      {"half turn", {-1, 0, 0, -1, 200, 200}, {0, 0, 30, 20}, {170, 180, 30, 20}},
  };
  for (const MatrixCase& c : cases) {
    SCOPED_TRACE(c.name);
    g->Cls(0, 0, 0);
    g->SetMatrix(c.m[0], c.m[1], c.m[2], c.m[3], c.m[4], c.m[5]);
    g->DrawRect(c.rect[0], c.rect[1], c.rect[2], c.rect[3]);
    ExpectBox(c.box[0], c.box[1], c.box[2], c.box[3], 0xffffff, 0x000000);
  }
}

// Three rects with different colours, matrices and alpha still take one draw call. The last is
// scaled to 20 x 20 at (50,100), and its green at half alpha over black reads 0x7f.
TEST_F(GlTest, OneBatchKeepsEachRectsColourAndTransform) {
  g->SetColor(255, 0, 0);
  g->DrawRect(0, 0, 10, 10);
  g->SetMatrix(1, 0, 0, 1, 100, 0);
  g->SetColor(0, 255, 0);
  g->DrawRect(0, 0, 10, 10);
  g->SetMatrix(2, 0, 0, 2, 50, 100);
  g->SetAlpha(0.5f);
  g->DrawRect(0, 0, 10, 10);
  g->Flush();
  EXPECT_EQ(g->DrawCalls(), 1);
  ExpectBox(0, 0, 10, 10, 0xff0000, 0x000000);
  ExpectBox(100, 0, 10, 10, 0x00ff00, 0x000000);
  ExpectBox(50, 100, 20, 20, 0x007f00, 0x000000);
}

TEST_F(GlTest, EllipseFillsItsBoundingBoxAndNoMore) {
  struct OvalCase {
    const char* name;
    float m[6];
    float oval[4];
  } cases[] = {
      {"untransformed", {1, 0, 0, 1, 0, 0}, {100, 100, 200, 100}},
      {"scaled by two", {2, 0, 0, 2, 0, 0}, {50, 50, 100, 50}},
  };
  // The second case reaches the same screen box through a scale of 2. Probes one pixel inside each
  // edge must be lit, and probes on or past the edge must be dark.
  for (const OvalCase& c : cases) {
    SCOPED_TRACE(c.name);
    g->Cls(0, 0, 0);
    g->SetMatrix(c.m[0], c.m[1], c.m[2], c.m[3], c.m[4], c.m[5]);
    g->DrawOval(c.oval[0], c.oval[1], c.oval[2], c.oval[3]);
    // On screen: x 100..300, y 100..200.
    EXPECT_EQ(Rgb(200, 150), 0xffffffu);
    EXPECT_EQ(Rgb(101, 150), 0xffffffu);
    EXPECT_EQ(Rgb(99, 150), 0u);
    EXPECT_EQ(Rgb(298, 150), 0xffffffu);
    EXPECT_EQ(Rgb(300, 150), 0u);
    EXPECT_EQ(Rgb(200, 101), 0xffffffu);
    EXPECT_EQ(Rgb(200, 99), 0u);
    EXPECT_EQ(Rgb(200, 198), 0xffffffu);
    EXPECT_EQ(Rgb(200, 200), 0u);
    // The corners of the bounding box stay empty.
    EXPECT_EQ(Rgb(103, 103), 0u);
    EXPECT_EQ(Rgb(296, 196), 0u);
  }
}

// Seven values make three points, (100,100), (200,100) and (100,200), with 999 left over. The
// triangle holds x + y below 300, so (140,150) at 290 is blue and (180,180) at 360 is not.
TEST_F(GlTest, PolygonIsFilledAndATrailingOddValueIgnored) {
  Array<float> points(7);
  const float xy[7] = {100, 100, 200, 100, 100, 200, 999};
  for (int i = 0; i < 7; ++i) points[i] = xy[i];
  g->SetColor(0, 0, 255);
  g->DrawPoly(points);
  EXPECT_EQ(Rgb(110, 110), 0x0000ffu);
  EXPECT_EQ(Rgb(140, 150), 0x0000ffu);
  EXPECT_EQ(Rgb(180, 180), 0u);  // beyond the diagonal
  EXPECT_EQ(Rgb(99, 110), 0u);
}

TEST_F(GlTest, TexturedQuadsShowTheRequestedSubRectangle) {
  // A 32x32 image of four 16x16 quadrants: red, green / blue, white.
  const int size = 32;
  unsigned char image[size * size * 4];
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      static const uint32_t quadrant[4] = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff};
      uint32_t rgb = quadrant[(y / 16) * 2 + x / 16];
      unsigned char* p = &image[(y * size + x) * 4];
      p[0] = rgb >> 16 & 255;
      p[1] = rgb >> 8 & 255;
      p[2] = rgb & 255;
      p[3] = 255;
    }
  }
  gxtkSurface* s = g->LoadSurface(String(gl_WritePng("quadrants.png", size, size, 4, image).c_str()));
  ASSERT_NE(s, nullptr);

  // Source x 16, y 0, 16 x 16 is the top-right quadrant, so the box shows green. Source x 0, y 16
  // below it is the blue quadrant.
  g->DrawSurface2(s, 100, 100, 16, 0, 16, 16);
  ExpectBox(100, 100, 16, 16, 0x00ff00, 0x000000);
  g->DrawSurface2(s, 200, 100, 0, 16, 16, 16);
  ExpectBox(200, 100, 16, 16, 0x0000ff, 0x000000);
  // From 8,8, each 8 x 8 quarter of the drawn box shows a different quadrant, in the image's own
  // order.
  g->DrawSurface2(s, 300, 100, 8, 8, 16, 16);  // straddles all four quadrants
  std::vector<uint32_t> part = Region(300, 100, 16, 16);
  int wrong = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      static const uint32_t quadrant[4] = {0xff0000, 0x00ff00, 0x0000ff, 0xffffff};
      wrong += part[y * 16 + x] != quadrant[(y / 8) * 2 + x / 8];
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(Rgb(316, 100), 0u);
  EXPECT_EQ(Rgb(300, 116), 0u);

  g->Cls(0, 0, 0);
  // Under a scale of 2, the 16 x 16 white quadrant covers 32 x 32 pixels starting at (400,300).
  g->SetMatrix(2, 0, 0, 2, 400, 300);
  g->DrawSurface2(s, 0, 0, 16, 16, 16, 16);
  ExpectBox(400, 300, 32, 32, 0xffffff, 0x000000);
  g->SetMatrix(1, 0, 0, 1, 0, 0);
  // The whole 32 x 32 image drawn at (10,10) puts red at 10,10 and white at 41,41, with nothing at
  // 42,42.
  g->DrawSurface(s, 10, 10);
  EXPECT_EQ(Rgb(10, 10), 0xff0000u);
  EXPECT_EQ(Rgb(41, 41), 0xffffffu);
  EXPECT_EQ(Rgb(42, 42), 0u);
}
