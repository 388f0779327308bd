// Surfaces: loading PNG fixtures of every channel count, premultiplication of what is
// uploaded, exact and padded power-of-two textures drawn pixel for pixel, failures,
// the forced sweep after a load, CreateSurface and Discard.
#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "gl_fixture.h"
#include "png_fixtures.h"

namespace {

// Tests surfaces loaded from PNGs that gl_WritePng and png_Encode write, checking depth, size,
// premultiplied texture bytes, texture coordinate scales, pixel-exact drawing read back through
// Region, failures, Discard and refusal above the texture limit. Tests that read a surface's own
// texture first call SetUseAtlas(false). Tests that check the sweep reset gc_force_sweep to 0 just
// before a load, so the later check sees only that load. gxtkSurfaceRefuseExactSize is set for a
// single load and cleared right after, so padding never leaks into another surface.
String PathString(const std::string& path) { return String(path.c_str()); }

// A 100x60 opaque gradient: R = 2x, G = 4y, B = 200, so every pixel is distinct.
std::string WriteGradient() {
  // Static, so the 24000-byte image stays off the stack; every call rewrites it with the same
  // values. The largest channels are R = 2*99 = 198 and G = 4*59 = 236, so nothing wraps past 255.
  static unsigned char image[60][100][4];
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 100; ++x) {
      image[y][x][0] = static_cast<unsigned char>(2 * x);
      image[y][x][1] = static_cast<unsigned char>(4 * y);
      image[y][x][2] = 200;
      image[y][x][3] = 255;
    }
  }
  return gl_WritePng("gradient.png", 100, 60, 4, &image[0][0][0]);
}

// Packs the pixel as 0xRRGGBB, the form Region returns; for example (3, 2) gives 6 << 16 | 8 << 8
// | 200.
uint32_t GradientRgb(int x, int y) { return static_cast<uint32_t>(2 * x) << 16 | (4 * y) << 8 | 200; }

}  // namespace

TEST(Pow2Size, IsTheSmallestPowerOfTwoNotBelow) {
  // Zero and negative inputs map to 1; a value one past a power, such as 65, goes up to the next
  // one, 128.
  const int cases[][2] = {{1, 1}, {0, 1}, {-5, 1}, {2, 2}, {3, 4}, {5, 8}, {64, 64}, {65, 128}, {100, 128}, {1 << 20, 1 << 20}};
  for (const auto& c : cases) EXPECT_EQ(Pow2Size(c[0]), c[1]) << "n = " << c[0];
}

TEST_F(GlTest, LoadedPixelsAreUploadedPremultiplied) {
  g->SetUseAtlas(false);  // the surface's own texture is what is checked here
  struct FormatCase {
    const char* name;
    int comp;
    GLenum format;
    std::string in;   // two pixels, comp bytes each
    std::string out;  // what the texture holds
  } cases[] = {
      {"grey", 1, GL_LUMINANCE, {77, 5}, {77, 5}},
      {"grey and alpha", 2, GL_LUMINANCE_ALPHA, {'\xff', 64, '\x80', '\xff'}, {64, 64, '\x80', '\xff'}},
      {"RGB", 3, GL_RGB, {'\xc8', 100, 50, 1, 2, 3}, {'\xc8', 100, 50, 1, 2, 3}},
      {"RGBA half", 4, GL_RGBA, {'\xc8', 100, 50, '\x80', 9, 8, 7, '\xff'}, {100, 50, 25, '\x80', 9, 8, 7, '\xff'}},
      {"RGBA transparent", 4, GL_RGBA, {'\xff', '\xff', '\xff', 0, 0, 0, 0, '\xff'}, {0, 0, 0, 0, 0, 0, 0, '\xff'}},
  };
  // Colour channels are scaled by alpha, rounding down: in "RGBA half" 200*128/255 is about 100.4,
  // giving 100, then 50 and 25. Grey 255 with alpha 64 becomes 64. Alpha 0 zeroes every channel,
  // and opaque pixels stay as they are.
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = gl_WritePng(std::string("format") + std::to_string(c.comp) + ".png", 2, 1, c.comp,
                                   reinterpret_cast<const unsigned char*>(c.in.data()));
    gc_force_sweep = 0;
    gxtkSurface* s = g->LoadSurface(PathString(path));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(gc_force_sweep, 1);
    EXPECT_EQ(s->Depth(), c.comp);
    EXPECT_EQ(s->Width(), 2);
    EXPECT_EQ(s->Height(), 1);
    EXPECT_EQ(s->Loaded(), 1);
    // After a successful upload the decoded pixels have been released.
    EXPECT_EQ(s->Pixels(), nullptr);  // freed once uploaded
    ASSERT_NE(s->Texture(), 0u);
    EXPECT_EQ(gl_TextureBytes(s->Texture(), c.format, 2, 1, c.comp), c.out);
  }
}

TEST_F(GlTest, UnreadableFilesGiveNoSurfaceAndNoSweep) {
  std::string text = gl_WritePng("real.png", 1, 1, 1, reinterpret_cast<const unsigned char*>("x"));
  std::string notImage = text + ".txt";
  FILE* f = std::fopen(notImage.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("this is not an image", f);
  std::fclose(f);
  // One path that does not exist and one real file holding text; both must fail in LoadSurface and
  // loadImage alike and leave the sweep flag at 0.
  for (const std::string& path : {std::string("/tmp/zorblat-no-such-file.png"), notImage}) {
    SCOPED_TRACE(path);
    gc_force_sweep = 0;
    EXPECT_EQ(g->LoadSurface(PathString(path)), nullptr);
    EXPECT_EQ(gc_force_sweep, 0);
    int w = -1, h = -1, d = -1;
    EXPECT_EQ(loadImage(PathString(path), &w, &h, &d), nullptr);
  }
}

// The unsafe load decodes into a surface the caller made and sets the sweep flag, but uploads
// nothing. OnUnsafeLoadComplete then creates the texture and frees the pixels.
TEST_F(GlTest, UnsafeLoadDecodesWithoutUploading) {
  std::string path = WriteGradient();
  gxtkSurface* s = gc_new<gxtkSurface>();
  gc_force_sweep = 0;
  EXPECT_EQ(g->LoadSurface__UNSAFE__(s, PathString(path)), s);
  EXPECT_EQ(gc_force_sweep, 1);
  EXPECT_NE(s->Pixels(), nullptr);
  EXPECT_EQ(s->Texture(), 0u);
  EXPECT_EQ(s->Width(), 100);
  EXPECT_EQ(s->Height(), 60);
  EXPECT_EQ(s->Depth(), 4);
  ASSERT_TRUE(s->OnUnsafeLoadComplete());
  EXPECT_EQ(s->Pixels(), nullptr);
  EXPECT_NE(s->Texture(), 0u);
}

TEST_F(GlTest, ImagesDrawPixelForPixelInExactAndPaddedTextures) {
  g->SetUseAtlas(false);  // the surface's own texture is what is checked here
  struct SizeCase {
    const char* name;
    bool refuseExact;
    float uScale, vScale;
  } cases[] = {
      {"exact size", false, 1.0f / 100, 1.0f / 60},
      {"padded to powers of two", true, 1.0f / 128, 1.0f / 64},
  };
  std::string path = WriteGradient();
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the flag before any ASSERT means a failing case cannot leave later loads padded.
    gxtkSurfaceRefuseExactSize = c.refuseExact;
    gxtkSurface* s = g->LoadSurface(PathString(path));
    gxtkSurfaceRefuseExactSize = false;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Width(), 100);
    EXPECT_EQ(s->Height(), 60);
    EXPECT_FLOAT_EQ(s->UScale(), c.uScale);
    EXPECT_FLOAT_EQ(s->VScale(), c.vScale);
    GLint texWidth = 0, texHeight = 0;
    glBindTexture(GL_TEXTURE_2D, s->Texture());
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &texWidth);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &texHeight);
    // Recovers the texture size from the scale: 1/(1/128) is 128, and the +0.5 absorbs float error
    // before truncating.
    EXPECT_EQ(texWidth, static_cast<int>(1 / c.uScale + 0.5f));
    EXPECT_EQ(texHeight, static_cast<int>(1 / c.vScale + 0.5f));

    // The whole image, then a sub-rectangle, each with a one-pixel empty ring.
    g->Cls(0, 0, 0);
    g->DrawSurface(s, 10, 20);
    g->DrawSurface2(s, 300, 300, 50, 30, 20, 10);
    struct Placed {
      int x, y, srcX, srcY, w, h;
    } placed[] = {{10, 20, 0, 0, 100, 60}, {300, 300, 50, 30, 20, 10}};
    for (const Placed& p : placed) {
      // Reads a box one pixel larger on each side. Box cell (x, y) maps to source pixel (srcX + x
      // - 1, srcY + y - 1) inside the ring, and must be black on the ring itself.
      std::vector<uint32_t> rgb = Region(p.x - 1, p.y - 1, p.w + 2, p.h + 2);
      int wrong = 0;
      for (int y = 0; y < p.h + 2; ++y) {
        for (int x = 0; x < p.w + 2; ++x) {
          bool in = x >= 1 && x <= p.w && y >= 1 && y <= p.h;
          uint32_t want = in ? GradientRgb(p.srcX + x - 1, p.srcY + y - 1) : 0;
          wrong += rgb[y * (p.w + 2) + x] != want;
        }
      }
      EXPECT_EQ(wrong, 0) << "at " << p.x << ", " << p.y;
    }
  }
}

TEST_F(GlTest, CreateSurfaceGivesAnRgbaTextureOrNull) {
  gxtkSurface* s = g->CreateSurface(16, 8);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Depth(), 4);
  EXPECT_EQ(s->Width(), 16);
  EXPECT_EQ(s->Height(), 8);
  EXPECT_FLOAT_EQ(s->UScale(), 1.0f / 16);
  EXPECT_TRUE(glIsTexture(s->Texture()));

  // maxSize + 1 already exceeds the limit, so its power of two does too and no fallback can fit.
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  ASSERT_GT(maxSize, 0);
  // Neither the exact size nor its power of two fits: no surface.
  EXPECT_EQ(g->CreateSurface(maxSize + 1, 1), nullptr);
  // A negative width also gives no surface.
  EXPECT_EQ(g->CreateSurface(-4, 4), nullptr);
}

TEST_F(GlTest, DiscardReleasesWhatTheSurfaceHoldsAndCanRepeat) {
  g->SetUseAtlas(false);  // the surface's own texture is what is checked here
  std::string path = WriteGradient();

  int w, h, depth;
  unsigned char* pixels = loadImage(PathString(path), &w, &h, &depth);
  ASSERT_NE(pixels, nullptr);
  // Built straight from decoded pixels and never uploaded: Discard frees the pixels, returns 0,
  // and returns 0 again when repeated.
  gxtkSurface* never = gc_new<gxtkSurface>(pixels, w, h, depth);
  EXPECT_EQ(never->Discard(), 0);
  EXPECT_EQ(never->Pixels(), nullptr);
  EXPECT_EQ(never->Texture(), 0u);
  EXPECT_EQ(never->Discard(), 0);

  gxtkSurface* uploaded = g->LoadSurface(PathString(path));
  ASSERT_NE(uploaded, nullptr);
  unsigned texture = uploaded->Texture();
  ASSERT_TRUE(glIsTexture(texture));
  // Discard deletes the GL texture, so the old name is no longer a texture, and a second call
  // keeps the name at 0.
  uploaded->Discard();
  EXPECT_EQ(uploaded->Texture(), 0u);
  EXPECT_FALSE(glIsTexture(texture));
  uploaded->Discard();
  EXPECT_EQ(uploaded->Texture(), 0u);
}

TEST_F(GlTest, AnEarlierOpenGLErrorDoesNotPadTheNextTexture) {
  // An invalid capability leaves GL_INVALID_ENUM pending. The surface created next must still get
  // the exact scales 1/100 and 1/60, not the padded 1/128 and 1/64.
  glEnable(0x7fff);  // leaves GL_INVALID_ENUM pending
  gxtkSurface* s = g->CreateSurface(100, 60);
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->UScale(), 1.0f / 100);
  EXPECT_FLOAT_EQ(s->VScale(), 1.0f / 60);
}

// A header declaring a huge image is refused before decoding (a 104-byte file once
// cost seconds and gigabytes before the upload failed), and so is a complete PNG one
// pixel larger than a texture; at the limit itself the image loads and uploads.
TEST_F(GlTest, ImagesLargerThanTheTextureLimitAreRefusedBeforeDecoding) {
  int limit = MaxTextureSize();
  ASSERT_GT(limit, 0);
  // Fields in order: name, 1x1, 8 bits, colour type 2 (RGB), not interlaced, no transparency key.
  std::vector<unsigned char> absurd = png_Encode({"absurd", 1, 1, 8, 2, false, false});
  ASSERT_GT(absurd.size(), 24u);
  // Offset 16 is where the IHDR width and height start, after the 8-byte signature and the chunk's
  // length and type. Each is 4 bytes, big-endian.
  const unsigned char declared[8] = {0, 0, 0x98, 0xBC, 0, 0, 0xB6, 0xBD};  // 39100 x 46781
  std::copy(declared, declared + 8, absurd.begin() + 16);
  std::string paths[] = {
      png_WriteFile("absurd.png", absurd),
      png_WriteFile("wide.png", png_Encode({"wide", limit + 1, 1, 8, 2, false, false})),
      png_WriteFile("tall.png", png_Encode({"tall", 1, limit + 1, 8, 2, false, false})),
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    int w = -1, h = -1, d = -1;
    // Stderr is captured per path so the refusal message can be checked for all three files.
    testing::internal::CaptureStderr();
    EXPECT_EQ(loadImage(PathString(path), &w, &h, &d), nullptr);
    EXPECT_EQ(g->LoadSurface(PathString(path)), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("longer than a texture"), std::string::npos);
  }
  // Exactly limit pixels wide is allowed and must load and upload.
  std::string path = png_WriteFile("edge.png", png_Encode({"edge", limit, 1, 8, 2, false, false}));
  gxtkSurface* s = g->LoadSurface(PathString(path));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Width(), limit);
}
