// The graphics device's frame bracket and pixel transfer: Validate against the window
// size, EndRender flushing and presenting, mode 0, and the ReadPixels / WritePixels2
// layouts (offset, pitch, vertical flip, premultiplication, refused rectangles).
#include <GL/gl.h>

#include "gl_fixture.h"
#include "platform/window.h"
#include "support/fake_window.h"

// Each case makes a window of the given size current. Validate succeeds only when both sides are
// positive, but Width and Height report the window's size even when it is refused.
TEST_F(GlTest, ValidateNeedsAWindowWithAPositiveSize) {
  struct SizeCase {
    int w, h;
    bool valid;
  } cases[] = {{0, 0, false}, {640, 0, false}, {0, 480, false}, {1, 1, true}, {800, 600, true}};
  Window* real = wnd_current();
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    FakeWindow window;
    window.width = c.w;
    window.height = c.h;
    wnd_set_current(&window);
    EXPECT_EQ(g->Validate(), c.valid);
    EXPECT_EQ(g->Width(), c.w);
    EXPECT_EQ(g->Height(), c.h);
  }
  wnd_set_current(nullptr);
  EXPECT_FALSE(g->Validate());
  EXPECT_EQ(g->Width(), 0);
  wnd_set_current(real);
}

// The one queued rect is drawn in a single call, which leaves the batch empty, and then the frame
// is presented with one swap.
TEST_F(GlTest, EndRenderFlushesThenPresents) {
  g->DrawRect(0, 0, 10, 10);
  g->EndRender();
  EXPECT_EQ(g->DrawCalls(), 1);
  EXPECT_EQ(g->Pending().count, 0);
  EXPECT_EQ(Swaps(), 1);
}

// In mode 0, neither BeginRender nor EndRender touches the batch. The rect stays queued and is
// never drawn, while EndRender still swaps once.
TEST_F(GlTest, ModeZeroOnlySwaps) {
  g->DrawRect(0, 0, 10, 10);
  g->SetMode(0);
  g->BeginRender();  // does nothing: the pending rect survives
  EXPECT_EQ(g->Pending().count, 1);
  g->EndRender();
  EXPECT_EQ(g->DrawCalls(), 0);
  EXPECT_EQ(Swaps(), 1);
}

// BeginRender drops the rect queued before it, so the Flush that follows has nothing to draw.
TEST_F(GlTest, BeginRenderStartsWithAnEmptyBatch) {
  g->DrawRect(0, 0, 10, 10);
  g->BeginRender();
  EXPECT_EQ(g->Pending().count, 0);
  g->Flush();
  EXPECT_EQ(g->DrawCalls(), 0);
}

TEST_F(GlTest, ReadPixelsFlipsRowsAndHonoursOffsetAndPitch) {
  g->SetColor(255, 0, 0);
  g->DrawRect(50, 60, 4, 1);  // top row of the rectangle read below
  g->SetColor(0, 255, 0);
  g->DrawRect(50, 61, 4, 1);
  Array<int> out(30);
  for (int i = 0; i < 30; ++i) out[i] = -7;
  // The rect covers x 50..53 on rows 60 and 61 and is written from offset 3 with pitch 10. The top
  // row lands in out[3..6], the row below it in out[13..16], and every other element keeps its -7.
  g->ReadPixels(out, 50, 60, 4, 2, 3, 10);  // flushes the pending rects first
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE(i);
    uint32_t rgb = static_cast<uint32_t>(out[i]) & 0xffffff;
    if (i >= 3 && i < 7) {
      EXPECT_EQ(rgb, 0xff0000u);
    } else if (i >= 13 && i < 17) {
      EXPECT_EQ(rgb, 0x00ff00u);
    } else {
      EXPECT_EQ(out[i], -7);
    }
  }
}

// Each case needs an index outside 0..length-1: 3 + 10 + 4 = 17 elements in a 16-element array, an
// offset of -1, a second row starting at 3 - 10 = -7, or a 4-wide row in 3 elements. The array
// keeps its -7s and the zeroed texture keeps its zero bytes.
TEST_F(GlTest, PixelRectanglesTheArrayCannotHoldAreRefused) {
  struct RectCase {
    const char* name;
    int length, w, h, offset, pitch;
  } cases[] = {
      {"last row past the end", 16, 4, 2, 3, 10},
      {"negative offset", 30, 4, 2, -1, 10},
      {"negative pitch walks before the start", 30, 4, 2, 3, -10},
      {"row wider than the array", 3, 4, 1, 0, 4},
  };
  gxtkSurface* s = g->CreateSurface(8, 8);
  ASSERT_NE(s, nullptr);
  Array<int> zeros(64);
  g->WritePixels2(s, zeros, 0, 0, 8, 8, 0, 8);
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    Array<int> pixels(c.length);
    for (int i = 0; i < c.length; ++i) pixels[i] = -7;
    g->ReadPixels(pixels, 0, 0, c.w, c.h, c.offset, c.pitch);
    for (int i = 0; i < c.length; ++i) EXPECT_EQ(pixels[i], -7);
    g->WritePixels2(s, pixels, 0, 0, c.w, c.h, c.offset, c.pitch);
    EXPECT_EQ(gl_TextureBytes(s->Texture(), GL_RGBA, 8, 8, 4), std::string(8 * 8 * 4, '\0'));
  }
}

TEST_F(GlTest, WritePixelsPremultipliesIntoTheTextureRectangle) {
  gxtkSurface* s = g->CreateSurface(4, 4);
  ASSERT_NE(s, nullptr);
  Array<int> zeros(16);
  g->WritePixels2(s, zeros, 0, 0, 4, 4, 0, 4);
  // Source words 0xAARRGGBB with straight alpha, taken from offset 1 with pitch 3.
  Array<int> pixels(8);
  pixels[1] = static_cast<int>(0x80c86432u);  // a 128, r 200, g 100, b 50
  pixels[2] = static_cast<int>(0x00ffffffu);  // transparent white
  pixels[4] = static_cast<int>(0xff102030u);
  pixels[5] = static_cast<int>(0x40ffffffu);
  // Rows of two are read from pixels[1..2] and pixels[4..5] and land at x 1..2, y 2..3. Each
  // channel is scaled by alpha / 255, so 200 * 128 / 255 is about 100.4 and gives 100, and 0x40
  // white gives 64 in every channel.
  g->WritePixels2(s, pixels, 1, 2, 2, 2, 1, 3);
  std::string texels = gl_TextureBytes(s->Texture(), GL_RGBA, 4, 4, 4);
  auto texel = [&](int x, int y) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&texels[(y * 4 + x) * 4]);
    return static_cast<uint32_t>(p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]);  // RGBA
  };
  EXPECT_EQ(texel(1, 2), 0x64321980u);  // 100, 50, 25, 128
  EXPECT_EQ(texel(2, 2), 0x00000000u);
  EXPECT_EQ(texel(1, 3), 0x102030ffu);
  EXPECT_EQ(texel(2, 3), 0x40404040u);
  EXPECT_EQ(texel(0, 2), 0u);
  EXPECT_EQ(texel(3, 3), 0u);
  EXPECT_EQ(texel(1, 1), 0u);
}
