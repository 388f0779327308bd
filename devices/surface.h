// gxtkSurface: one decoded image in an OpenGL texture, plus the image loader. Pixels are
// decoded by the PNG decoder, premultiplied and uploaded once, then freed; the surface
// keeps only the texture, the image size, where the image sits in the texture and the
// pixel-to-texcoord scales. The texture is the surface's own, or a shared atlas page.
#pragma once
#include "devices/gxtk_object.h"
#include "devices/texture_atlas.h"

struct gxtkSurface : gxtkObject {
  gxtkSurface() {}
  gxtkSurface(unsigned char* pixels, int width, int height, int depth);
  ~gxtkSurface() override;

  virtual int Discard();
  virtual int Width() { return width; }
  virtual int Height() { return height; }
  virtual int Loaded() { return 1; }
  // Premultiplies the pixels and creates and fills the texture; false when OpenGL
  // refuses both the exact and the power-of-two size.
  virtual bool OnUnsafeLoadComplete();

  // The atlas's way of completing a load: the pixels go onto a shared page and are
  // freed; false (pixels untouched) when the image does not fit any page.
  bool JoinAtlas(TextureAtlas* atlas);
  bool OnAtlas() const { return atlasPlace.page != nullptr; }

  // Takes ownership of pixels (released with the decoder's free function).
  void SetData(unsigned char* pixels, int width, int height, int depth);
  // Frees the decoded pixels without uploading them, for a device that only needs sizes.
  void DropPixels();

  // Decoded rows, depth bytes per pixel, until they are uploaded; null after.
  const unsigned char* Pixels() const { return pixels; }
  int Depth() const { return depth; }
  // The OpenGL texture name (the surface's own, or its atlas page's); 0 = none.
  unsigned Texture() const { return texture; }
  // Pixel-to-texcoord scales: image pixel x at texel texX + x has u (texX + x) * uScale.
  float UScale() const { return uScale; }
  float VScale() const { return vScale; }
  int TexX() const { return texX; }
  int TexY() const { return texY; }
  // Texture coordinates of a white texel of the texture; -1 when it has none.
  float WhiteU() const { return whiteU; }
  float WhiteV() const { return whiteV; }
  // The room on a shared page; no page for a texture of its own.
  const AtlasPlace& Place() const { return atlasPlace; }

 private:
  unsigned char* pixels = nullptr;  // decoded rows, depth bytes per pixel; owned, freed after upload
  int width = 0;                    // image size in pixels (not the texture size)
  int height = 0;
  int depth = 0;                    // bytes per pixel: 1 grey, 2 grey+alpha, 3 RGB, 4 RGBA
  unsigned int texture = 0;         // OpenGL texture name, 0 = none; owned
  float uScale = 0;                 // 1 / texture width; image pixel x * uScale = texture u
  float vScale = 0;                 // 1 / texture height
  int texX = 0;                     // texel of image pixel (0, 0): (texX + x) * uScale = texture u
  int texY = 0;
  float whiteU = -1;                // texture coordinates of a white texel of the texture; -1: none
  float whiteV = -1;
  AtlasPlace atlasPlace;            // the room on a shared page; no page for a texture of its own
};

// Opens path through the data path rules and decodes it with the image's own channel
// count; null when the file cannot be opened, is not a PNG, declares a side longer than
// MaxTextureSize or more than kPngMaxPixels (checked before any pixel is decoded), is
// larger than kPngMaxFileBytes or is damaged. A file that opens but is refused is named
// once on standard error. The pixels are released with PngFreePixels.
unsigned char* loadImage(const String& path, int* width, int* height, int* depth);

// The longest texture side OpenGL accepts; kMaxTextureSizeWithoutContext when no
// context is current to ask.
constexpr int kMaxTextureSizeWithoutContext = 16384;
int MaxTextureSize();

// Smallest power of two >= n; 1 for every n <= 1.
int Pow2Size(int n);

// Test hook: while set, the exact-size texture counts as refused, as on drivers
// without non-power-of-two textures, so the padded path can be exercised.
extern bool gxtkSurfaceRefuseExactSize;
