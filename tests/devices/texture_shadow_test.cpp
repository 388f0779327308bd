// Kept texture copies, as the browser build keeps them for a WebGL context that is
// taken away: after every texture is emptied (what a context given back holds), the
// device's RestoreContext brings back the same pictures, atlas pages and textures of
// their own alike, with what WritePixels2 wrote since loading; a discarded texture
// leaves no copy behind.
#include <GL/gl.h>

#include <string>
#include <vector>

#include "devices/texture_shadow.h"
#include "gl_fixture.h"

namespace {

// Keeps copies for one test only: the other tests run without, as the desktop does.
struct KeepShadows {
  KeepShadows() { gxtkKeepTextureShadows = true; }
  ~KeepShadows() { gxtkKeepTextureShadows = false; }
};

std::string WriteImage(const std::string& name, int w, int h, int comp, int seed) {
  std::vector<unsigned char> image(static_cast<size_t>(w) * h * comp);
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<unsigned char>(i * 37 + seed * 91);
  if (comp == 4) {
    for (size_t i = 3; i < image.size(); i += 4) image[i] = 255;  // opaque: exact colours on screen
  }
  return gl_WritePng(name, w, h, comp, image.data());
}

// What a context given back holds under the old names: textures without texels.
void EmptyTexture(unsigned texture) {
  glBindTexture(GL_TEXTURE_2D, texture);
  const unsigned char none[4] = {0, 0, 0, 0};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, none);
}

}  // namespace

TEST_F(GlTest, RestoredContextDrawsEveryPictureAsBefore) {
  KeepShadows keep;
  gxtkGraphics* device = gc_new<gxtkGraphics>();  // its atlas is made while copies are kept
  gxtkGraphics* apart = gc_new<gxtkGraphics>();
  apart->SetUseAtlas(false);
  // Pictures on a page, and of their own in each format the decoder gives.
  std::vector<gxtkSurface*> surfaces = {
      device->LoadSurface(String(WriteImage("p1.png", 16, 8, 4, 1).c_str())),
      device->LoadSurface(String(WriteImage("p2.png", 8, 8, 3, 2).c_str())),
      apart->LoadSurface(String(WriteImage("o1.png", 12, 6, 4, 3).c_str())),
      apart->LoadSurface(String(WriteImage("o2.png", 5, 7, 1, 4).c_str())),
      apart->LoadSurface(String(WriteImage("o3.png", 6, 6, 2, 5).c_str())),
      device->CreateSurface(8, 8),
  };
  for (gxtkSurface* s : surfaces) ASSERT_NE(s, nullptr);
  ASSERT_TRUE(surfaces[0]->OnAtlas());
  ASSERT_FALSE(surfaces[2]->OnAtlas());
  // Written after loading: the copies follow writes on a page and on a texture of its own.
  Array<int> words(16);
  for (int i = 0; i < 16; ++i) words[i] = static_cast<int>(0xff000000u | (0x10203u * (i + 1)));
  device->WritePixels2(surfaces[0], words, 2, 2, 4, 4, 0, 4);
  device->WritePixels2(surfaces[5], words, 1, 3, 4, 4, 0, 4);

  auto drawAll = [&] {
    g->Cls(90, 10, 60);
    for (size_t i = 0; i < surfaces.size(); ++i) g->DrawSurface(surfaces[i], 20.0f * i, 10);
    return Region(0, 10, 20 * static_cast<int>(surfaces.size()), 8);
  };
  const std::vector<uint32_t> before = drawAll();

  for (gxtkSurface* s : surfaces) EmptyTexture(s->Texture());
  ASSERT_NE(drawAll(), before) << "emptied textures draw something else";

  g->RestoreContext();
  EXPECT_EQ(drawAll(), before);
}

TEST_F(GlTest, DiscardedTexturesLeaveNoCopy) {
  KeepShadows keep;
  gxtkGraphics* apart = gc_new<gxtkGraphics>();
  apart->SetUseAtlas(false);
  const int kept = ShadowedTextureCount();
  gxtkSurface* surface = apart->LoadSurface(String(WriteImage("d1.png", 4, 4, 4, 6).c_str()));
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(ShadowedTextureCount(), kept + 1);
  surface->Discard();
  EXPECT_EQ(ShadowedTextureCount(), kept);
}

TEST_F(GlTest, NoCopiesAreKeptUnlessAsked) {
  gxtkGraphics* apart = gc_new<gxtkGraphics>();
  apart->SetUseAtlas(false);
  const int kept = ShadowedTextureCount();
  ASSERT_NE(apart->LoadSurface(String(WriteImage("n1.png", 4, 4, 4, 7).c_str())), nullptr);
  EXPECT_EQ(ShadowedTextureCount(), kept);
}
