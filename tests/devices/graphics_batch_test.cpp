// Batching rules of the graphics device, observed through its draw-call counter:
// what ends a batch and what does not, Cls dropping a batch, polygon limits, the
// ellipse segment counts and the premultiplied colour packing.
#include <cstring>
#include <functional>

#include "gl_fixture.h"

namespace {

// A named draw sequence and the number of draw calls it must cost once everything is flushed.
struct BatchCase {
  const char* name;
  std::function<void(gxtkGraphics*, gxtkSurface*, gxtkSurface*)> draw;
  int drawCalls;
};

// Places n 4x4 rects along one row. x wraps at 600, so all of them lie on the 640-wide window.
void Rects(gxtkGraphics* g, int n) {
  for (int i = 0; i < n; ++i) g->DrawRect(static_cast<float>(i % 600), 10, 4, 4);
}

}  // namespace

TEST_F(GlTest, BatchesEndOnlyOnKindSurfaceBlendScissorOrFullBatch) {
  gxtkSurface* a = g->CreateSurface(16, 16);
  gxtkSurface* b = g->CreateSurface(16, 16);
  ASSERT_TRUE(a && b);
  const BatchCase cases[] = {
      {"empty frame", [](gxtkGraphics*, gxtkSurface*, gxtkSurface*) {}, 0},
      {"256 rects", [](gxtkGraphics* g, gxtkSurface*, gxtkSurface*) { Rects(g, 256); }, 1},
      {"257 rects", [](gxtkGraphics* g, gxtkSurface*, gxtkSurface*) { Rects(g, 257); }, 2},
      {"rect, textured quad, rect",
       [](gxtkGraphics* g, gxtkSurface* a, gxtkSurface*) {
         g->DrawRect(0, 0, 4, 4);
         g->DrawSurface(a, 10, 10);
         g->DrawRect(0, 0, 4, 4);
       },
       3},
      {"two surfaces",
       [](gxtkGraphics* g, gxtkSurface* a, gxtkSurface* b) {
         // Two different surfaces mean two textures, so two calls.
         g->DrawSurface(a, 0, 0);
         g->DrawSurface(b, 0, 0);
       },
       2},
      {"whole and part of one surface",
       [](gxtkGraphics* g, gxtkSurface* a, gxtkSurface*) {
         // The whole surface and a part of the same surface share one texture and stay in one
         // batch.
         g->DrawSurface(a, 0, 0);
         g->DrawSurface2(a, 20, 0, 4, 4, 8, 8);
       },
       1},
      {"300 quads of one surface",
       [](gxtkGraphics* g, gxtkSurface* a, gxtkSurface*) {
         // Quads of a single texture still hit the batch limit: 300 of them need two calls.
         for (int i = 0; i < 300; ++i) g->DrawSurface2(a, 0, 0, 0, 0, 8, 8);
       },
       2},
      {"colour, alpha and matrix changes between rects",
       [](gxtkGraphics* g, gxtkSurface*, gxtkSurface*) {
         // Colour, alpha and matrix changes between rects keep a single batch.
         g->DrawRect(0, 0, 4, 4);
         g->SetColor(255, 0, 0);
         g->DrawRect(0, 0, 4, 4);
         g->SetAlpha(0.5f);
         g->SetMatrix(2, 0, 0, 2, 10, 10);
         g->DrawRect(0, 0, 4, 4);
       },
       1},
      {"blend change between rects",
       [](gxtkGraphics* g, gxtkSurface*, gxtkSurface*) {
         g->DrawRect(0, 0, 4, 4);
         g->SetBlend(1);
         g->DrawRect(0, 0, 4, 4);
       },
       2},
      {"scissor change between rects",
       [](gxtkGraphics* g, gxtkSurface*, gxtkSurface*) {
         g->DrawRect(0, 0, 4, 4);
         g->SetScissor(0, 0, 100, 100);
         g->DrawRect(0, 0, 4, 4);
       },
       2},
      {"1024 points",
       [](gxtkGraphics* g, gxtkSurface*, gxtkSurface*) {
         for (int i = 0; i < 1024; ++i) g->DrawPoint(static_cast<float>(i % 600), 5);
       },
       1},
      {"1025 points",
       [](gxtkGraphics* g, gxtkSurface*, gxtkSurface*) {
         for (int i = 0; i < 1025; ++i) g->DrawPoint(static_cast<float>(i % 600), 5);
       },
       2},
      {"512 lines",
       [](gxtkGraphics* g, gxtkSurface*, gxtkSurface*) {
         for (int i = 0; i < 512; ++i) g->DrawLine(0, 0, 10, 10);
       },
       1},
      {"513 lines",
       [](gxtkGraphics* g, gxtkSurface*, gxtkSurface*) {
         for (int i = 0; i < 513; ++i) g->DrawLine(0, 0, 10, 10);
       },
       2},
      {"point, line, point",
       [](gxtkGraphics* g, gxtkSurface*, gxtkSurface*) {
         // Each change of primitive kind ends the batch, so point, line, point costs three calls.
         g->DrawPoint(1, 1);
         g->DrawLine(0, 0, 10, 10);
         g->DrawPoint(1, 1);
       },
       3},
      {"rect then oval then rect",
       [](gxtkGraphics* g, gxtkSurface*, gxtkSurface*) {
         g->DrawRect(0, 0, 4, 4);
         g->DrawOval(0, 0, 40, 40);
         g->DrawRect(0, 0, 4, 4);
       },
       3},
      {"Cls drops pending rects", [](gxtkGraphics* g, gxtkSurface*, gxtkSurface*) {
         // Cls with 100 rects pending draws nothing at all.
         Rects(g, 100);
         g->Cls(0, 0, 0);
       },
       0},
  };
  for (const BatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The same state is set before every case, and the first flush empties anything left pending.
    // That way the previous case's blend, scissor or matrix cannot add a draw call to this one.
    g->SetBlend(0);
    g->SetScissor(0, 0, g->Width(), g->Height());
    g->SetMatrix(1, 0, 0, 1, 0, 0);
    g->Flush();
    long long before = g->DrawCalls();
    c.draw(g, a, b);
    // The second flush sends the batch still pending, so the count includes it.
    g->Flush();
    EXPECT_EQ(g->DrawCalls() - before, c.drawCalls);
  }
}

// The first 256 rects stay pending without a call. The 257th sends them as one call and is left
// pending alone.
TEST_F(GlTest, The257thRectStartsANewBatch) {
  Rects(g, 256);
  EXPECT_EQ(g->Pending().count, 256);
  EXPECT_EQ(g->DrawCalls(), 0);
  Rects(g, 1);
  EXPECT_EQ(g->DrawCalls(), 1);
  EXPECT_EQ(g->Pending().count, 1);
}

// No draw call at all, together with a blue pixel, shows the white rect was discarded rather than
// drawn and then cleared over.
TEST_F(GlTest, ClsDropsPendingRectsFromTheScreen) {
  g->SetColor(255, 255, 255);
  g->DrawRect(0, 0, 640, 480);
  g->Cls(0, 0, 255);
  g->Flush();
  EXPECT_EQ(Rgb(320, 240), 0x0000ffu);
  EXPECT_EQ(g->DrawCalls(), 0);
}

// The point count is floats / 2, truncated. So 7 floats give 3 points and draw, 5 give 2 and are
// ignored, and 2050 give 1025 and are ignored.
TEST_F(GlTest, PolygonsOutsideThreeTo1024PointsAreIgnoredWithoutFlushing) {
  struct PolyCase {
    int floats;
    bool draws;
  } cases[] = {{5, false}, {4, false}, {0, false}, {2050, false}, {6, true}, {7, true}, {2048, true}};
  for (const PolyCase& c : cases) {
    SCOPED_TRACE(c.floats);
    g->Flush();
    long long before = g->DrawCalls();
    g->DrawRect(0, 0, 4, 4);  // pending: a polygon that draws must flush it first
    Array<float> points(c.floats);
    // Stepping by 37 modulo 300 spreads the coordinates over 0..299, inside the window.
    for (int i = 0; i < c.floats; ++i) points[i] = static_cast<float>((i * 37) % 300);
    g->DrawPoly(points);
    if (c.draws) {
      // Two calls: the pending rect is flushed first, then the polygon is drawn at once. It is not
      // left in a batch, so nothing remains pending.
      EXPECT_EQ(g->DrawCalls() - before, 2);
      EXPECT_EQ(g->Pending().count, 0);
    } else {
      // An ignored polygon neither draws nor flushes, so the rect is still pending.
      EXPECT_EQ(g->DrawCalls() - before, 0);
      EXPECT_EQ(g->Pending().count, 1);
    }
  }
}

// Expected counts are the sum of the two half-axis lengths, raised to at least 12, capped at 1024
// and rounded down to a multiple of 4. With a scale-0.1 matrix, 100x60 gives 5 + 3 = 8, so the
// minimum of 12 applies.
TEST(OvalSegments, FollowTheHalfAxesClampedAndRoundedToFour) {
  struct SegCase {
    float w, h;
    float ax, ay, bx, by;
    int segs;
  } cases[] = {
      {10, 10, 1, 0, 0, 1, 12},         // 5 + 5, raised to the minimum
      {100, 60, 1, 0, 0, 1, 80},        // 50 + 30
      {110, 60, 1, 0, 0, 1, 84},        // 55 + 30 = 85, down to a multiple of 4
      {101, 61, 1, 0, 0, 1, 80},        // half axes truncate to 50 and 30 first
      {-100, 60, 1, 0, 0, 1, 80},       // negative sizes count by magnitude
      {5000, 5000, 1, 0, 0, 1, 1024},   // capped
      {0, 0, 1, 0, 0, 1, 12},
      {100, 60, 2, 0, 0, 2, 160},       // scaled: lengths of the transformed half axes
      {100, 60, 0, 1, -1, 0, 80},       // a quarter turn keeps the lengths
      {100, 60, 0.6f, 0.8f, -0.8f, 0.6f, 80},  // any rotation does
      {100, 60, 0.1f, 0, 0, 0.1f, 12},
      {1e30f, 1e30f, 1, 0, 0, 1, 1024},  // no overflow on absurd sizes
  };
  for (const SegCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " matrix " << c.ax << "," << c.ay << "," << c.bx
                                    << "," << c.by);
    // Only the identity matrix is passed as untransformed, so every other case exercises the
    // transformed-length path.
    bool transformed = !(c.ax == 1 && c.ay == 0 && c.bx == 0 && c.by == 1);
    EXPECT_EQ(OvalSegments(c.w * 0.5f, c.h * 0.5f, transformed, c.ax, c.ay, c.bx, c.by), c.segs);
  }
}

// Each colour byte is channel * alpha, truncated, and alpha is alpha * 255, truncated. For example
// 255 * 0.5 = 127.5 gives 127, 50 * 0.25 = 12.5 gives 12, and 0.25 * 255 = 63.75 gives 63.
TEST_F(GlTest, ColoursArePackedPremultipliedRedFirst) {
  struct PackCase {
    float r, gr, b, a;
    unsigned char bytes[4];
  } cases[] = {
      {255, 128, 0, 0.5f, {127, 64, 0, 127}},
      {255, 255, 255, 1, {255, 255, 255, 255}},
      {10, 20, 30, 0, {0, 0, 0, 0}},
      {200, 100, 50, 0.25f, {50, 25, 12, 63}},
  };
  for (const PackCase& c : cases) {
    // Both orders are tried, so the packing must be right whether the colour or the alpha is
    // changed last.
    for (bool alphaFirst : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.r << "," << c.gr << "," << c.b << " alpha " << c.a
                                      << (alphaFirst ? " set first" : " set last"));
      if (alphaFirst) g->SetAlpha(c.a);
      g->SetColor(c.r, c.gr, c.b);
      if (!alphaFirst) g->SetAlpha(c.a);
      unsigned char bytes[4];
      const uint32_t packed = g->PackedColor();
      // Copying the packed word byte by byte checks its layout in memory: red in the first byte,
      // alpha in the last.
      std::memcpy(bytes, &packed, 4);
      EXPECT_EQ(bytes[0], c.bytes[0]);
      EXPECT_EQ(bytes[1], c.bytes[1]);
      EXPECT_EQ(bytes[2], c.bytes[2]);
      EXPECT_EQ(bytes[3], c.bytes[3]);
    }
  }
}
