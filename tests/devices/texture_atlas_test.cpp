// Loaded pictures on shared atlas pages: drawn exactly as from textures of their own
// (whole, cut, scaled and turned, with contrasting neighbours on the page), one batch
// across the images and rectangles of a page, rooms given back by Discard and reused,
// large images kept apart, and WritePixels2 kept inside its image.
#include <GL/gl.h>

#include <cmath>
#include <string>
#include <vector>

#include "gl_fixture.h"

namespace {

String PathString(const std::string& path) { return String(path.c_str()); }

// A w x h image with distinct pixels (seed varies the colours) and a translucent column.
std::string WritePattern(const std::string& name, int w, int h, int seed) {
  std::vector<unsigned char> image(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      unsigned char* p = &image[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<unsigned char>(x * 7 + seed * 50);
      p[1] = static_cast<unsigned char>(y * 11 + seed * 90);
      p[2] = static_cast<unsigned char>(255 - seed * 60);
      p[3] = x == 2 ? 128 : 255;
    }
  }
  return gl_WritePng(name, w, h, 4, image.data());
}

// One image drawn by each device's own surface, through a matrix.
struct DrawCase {
  const char* name;
  float ax, ay, bx, by, tx, ty;
  int srcX, srcY, srcW, srcH;  // srcW 0: the whole image
};

}  // namespace

TEST_F(GlTest, AtlasImagesDrawExactlyLikeImagesWithTexturesOfTheirOwn) {
  // Neighbours of strong, different colours share the page with the image drawn.
  // Sides are powers of two, as the game's pictures are.
  const std::string paths[] = {WritePattern("a.png", 32, 16, 0), WritePattern("b.png", 16, 16, 1),
                               WritePattern("c.png", 8, 4, 2), WritePattern("d.png", 4, 32, 3)};
  gxtkGraphics* own = gc_new<gxtkGraphics>();
  own->SetUseAtlas(false);
  std::vector<gxtkSurface*> shared, apart;
  for (const std::string& path : paths) {
    shared.push_back(g->LoadSurface(PathString(path)));
    apart.push_back(own->LoadSurface(PathString(path)));
    ASSERT_NE(shared.back(), nullptr);
    ASSERT_NE(apart.back(), nullptr);
    EXPECT_EQ(apart.back()->TexX(), 0);
  }
  for (gxtkSurface* s : shared) EXPECT_EQ(s->Texture(), shared[0]->Texture()) << "one page for all";
  // The ways the game draws: in place at whole and fractional positions, at the level
  // scales (2, 1/2, 1/4), turned, turned and scaled, mirrored. Placed so that no pixel
  // centre samples exactly on a texel boundary: there the driver's rounding decides,
  // and it rounds a page's coordinates differently (the game's picture test covers
  // what that does to whole screens).
  const float c = std::cos(0.5f), s = std::sin(0.5f);
  const DrawCase cases[] = {
      {"whole, in place", 1, 0, 0, 1, 10, 10, 0, 0, 0, 0},
      {"cut, in place", 1, 0, 0, 1, 10.5f, 10.25f, 1, 1, 3, 3},
      {"whole, scaled by 2", 2, 0, 0, 2, 3, 5, 0, 0, 0, 0},
      {"whole, scaled by 1/2", 0.5f, 0, 0, 0.5f, 3.25f, 5.25f, 0, 0, 0, 0},
      {"whole, scaled by 1/4", 0.25f, 0, 0, 0.25f, 3.125f, 5.125f, 0, 0, 0, 0},
      {"whole, turned a quarter", 0, 1, -1, 0, 80, 20, 0, 0, 0, 0},
      {"whole, turned and scaled", 2.3f * c, 2.3f * s, -2.3f * s, 2.3f * c, 80, 20, 0, 0, 0, 0},
      {"cut, turned and scaled", 4 * c, -4 * s, 4 * s, 4 * c, 60, 120, 1, 1, 3, 3},
      {"mirrored", -3, 0, 0, 3, 150, 10, 0, 0, 0, 0},
  };
  for (const DrawCase& d : cases) {
    for (size_t i = 0; i < shared.size(); ++i) {
      SCOPED_TRACE(std::string(d.name) + " image " + std::to_string(i));
      std::vector<uint32_t> pictures[2];
      for (int way = 0; way < 2; ++way) {
        gxtkSurface* surface = way == 0 ? shared[i] : apart[i];
        g->SetMatrix(1, 0, 0, 1, 0, 0);
        g->Cls(30, 60, 90);
        g->SetMatrix(d.ax, d.ay, d.bx, d.by, d.tx, d.ty);
        if (d.srcW == 0) {
          g->DrawSurface(surface, 0, 0);
        } else {
          g->DrawSurface2(surface, 0, 0, d.srcX, d.srcY, d.srcW, d.srcH);
        }
        pictures[way] = Region(0, 0, 200, 200);
      }
      int differ = 0;
      for (size_t p = 0; p < pictures[0].size(); ++p) differ += pictures[0][p] != pictures[1][p];
      EXPECT_EQ(differ, 0);
    }
  }
  g->SetMatrix(1, 0, 0, 1, 0, 0);
}

TEST_F(GlTest, ImagesAndRectanglesOfOnePageShareOneDrawCallAndKeepTheirColours) {
  gxtkSurface* a = g->LoadSurface(PathString(WritePattern("one.png", 8, 8, 0)));
  gxtkSurface* b = g->LoadSurface(PathString(WritePattern("two.png", 6, 6, 1)));
  ASSERT_TRUE(a && b);
  ASSERT_EQ(a->Texture(), b->Texture());
  // Rectangles before, between and after the images, translucent over a background:
  // the picture must equal the same calls with every rectangle untextured.
  auto draw = [&](gxtkGraphics* device, gxtkSurface* first, gxtkSurface* second) {
    device->Cls(40, 80, 120);
    const float colours[][4] = {{255, 128, 0, 0.5f}, {1, 2, 3, 1}, {200, 100, 50, 0.3f}, {255, 255, 255, 1}};
    for (int i = 0; i < 4; ++i) {
      device->SetColor(colours[i][0], colours[i][1], colours[i][2]);
      device->SetAlpha(colours[i][3]);
      device->DrawRect(10 + 30 * i, 10, 20, 15);
      device->SetColor(255, 255, 255);
      device->SetAlpha(1);
      device->DrawSurface(i % 2 ? first : second, 10 + 30 * i, 30);
    }
    device->Flush();
  };
  long long before = g->DrawCalls();
  draw(g, a, b);
  EXPECT_EQ(g->DrawCalls() - before, 1);
  std::vector<uint32_t> joined = Region(0, 0, 140, 50);

  // The same calls on a device without the atlas: untextured rectangles between images
  // of textures of their own.
  gxtkGraphics* own = gc_new<gxtkGraphics>();
  own->SetUseAtlas(false);
  gxtkSurface* ownA = own->LoadSurface(PathString(WritePattern("one.png", 8, 8, 0)));
  gxtkSurface* ownB = own->LoadSurface(PathString(WritePattern("two.png", 6, 6, 1)));
  ASSERT_TRUE(ownA && ownB);
  ASSERT_TRUE(own->Validate());
  own->BeginRender();
  draw(own, ownA, ownB);
  EXPECT_EQ(own->DrawCalls(), 8);
  g->BeginRender();  // the client arrays point into g's batch again
  EXPECT_EQ(Region(0, 0, 140, 50), joined);
}

TEST_F(GlTest, DiscardGivesTheRoomBackSoReloadsDoNotAddPages) {
  const std::string small = WritePattern("small.png", 30, 20, 0), large = WritePattern("large.png", 300, 200, 1);
  gxtkSurface* first = g->LoadSurface(PathString(small));
  ASSERT_NE(first, nullptr);
  const int x = first->TexX(), y = first->TexY();
  // A window switching size again and again: each load replaces the last of its kind.
  gxtkSurface* last[2] = {first, nullptr};
  for (int i = 0; i < 60; ++i) {
    gxtkSurface*& slot = last[i % 2];
    gxtkSurface* next = g->LoadSurface(PathString(i % 2 ? large : small));
    ASSERT_NE(next, nullptr) << i;
    if (slot) slot->Discard();
    slot = next;
    ASSERT_EQ(g->Atlas()->PageCount(), 1) << i;
  }
  last[0]->Discard();
  last[1]->Discard();
  EXPECT_EQ(last[0]->Texture(), 0u);
  gxtkSurface* again = g->LoadSurface(PathString(small));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->TexX(), x) << "an emptied page starts over";
  EXPECT_EQ(again->TexY(), y);
  EXPECT_TRUE(glIsTexture(again->Texture()));
}

TEST_F(GlTest, ImagesTooLargeForAPageKeepATextureOfTheirOwn) {
  gxtkSurface* small = g->LoadSurface(PathString(WritePattern("fits.png", 4, 4, 0)));
  const int side = kAtlasPageSize - 2 * kAtlasPadding + 1;
  gxtkSurface* wide = g->LoadSurface(PathString(WritePattern("wide.png", side, 1, 1)));
  ASSERT_TRUE(small && wide);
  EXPECT_NE(wide->Texture(), small->Texture());
  EXPECT_FALSE(wide->OnAtlas());
  EXPECT_EQ(wide->TexX(), 0);
  EXPECT_FLOAT_EQ(wide->UScale(), 1.0f / side);
  g->DrawSurface2(wide, 0, 0, side - 5, 0, 5, 1);
  EXPECT_EQ(Rgb(4, 0), static_cast<uint32_t>((((side - 1) * 7 + 50) & 255) << 16 | 90 << 8 | 195));
}

TEST_F(GlTest, WritePixelsOnAnAtlasImageStaysInsideItAndRefreshesItsEdgeRing) {
  gxtkSurface* a = g->LoadSurface(PathString(WritePattern("w1.png", 4, 4, 0)));
  gxtkSurface* b = g->LoadSurface(PathString(WritePattern("w2.png", 4, 4, 1)));
  ASSERT_TRUE(a && b && a->Texture() == b->Texture());
  g->Cls(0, 0, 0);
  g->DrawSurface(b, 20, 0);
  const std::vector<uint32_t> bBefore = Region(20, 0, 4, 4);

  // 6 x 6 opaque grey-blue words written at (1, 1): only the 3 x 3 inside the image land.
  Array<int> pixels(36);
  for (int i = 0; i < 36; ++i) pixels[i] = static_cast<int>(0xff203040u);
  g->WritePixels2(a, pixels, 1, 1, 6, 6, 0, 6);
  g->Cls(0, 0, 0);
  g->DrawSurface(a, 0, 0);
  g->DrawSurface(b, 20, 0);
  EXPECT_EQ(Region(20, 0, 4, 4), bBefore) << "the neighbour is untouched";
  EXPECT_EQ(Rgb(0, 0), static_cast<uint32_t>(0 << 16 | 0 << 8 | 255)) << "outside the write";
  EXPECT_EQ(Rgb(3, 3), 0x203040u);
  // The ring beside the image's corner holds copies of the texels written there.
  const int size = a->Place().page->Size();
  const std::string page = gl_TextureBytes(a->Texture(), GL_RGBA, size, size, 4);
  const std::string written("\x20\x30\x40\xff", 4);
  for (const auto& at : {std::pair<int, int>{4, 3}, {3, 4}, {4, 4}}) {
    const size_t texel = (static_cast<size_t>(a->TexY() + at.second) * size + a->TexX() + at.first) * 4;
    EXPECT_EQ(page.substr(texel, 4), written) << at.first << "," << at.second;
  }
}
