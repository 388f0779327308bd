// gxtkSurface: premultiplication, texture creation (exact size first, power of two
// when OpenGL refuses it) and image loading: the file's bytes pass the PNG header
// check before the PNG decoder sees them.
#include "devices/surface.h"

#include <GL/gl.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "devices/png_decoder.h"
#include "devices/png_header.h"
#include "devices/texture_shadow.h"
#include "platform/data_path.h"
#include "runtime/errors.h"

bool gxtkSurfaceRefuseExactSize = false;

namespace {

// Pixel format for a channel count; the process ends on a count the decoder never gives.
GLenum FormatForDepth(int depth) {
  switch (depth) {
    case 1: return GL_LUMINANCE;
    case 2: return GL_LUMINANCE_ALPHA;
    case 3: return GL_RGB;
    case 4: return GL_RGBA;
  }
  fail("Image with an unsupported channel count");
}

// Colour channels scaled by the pixel's alpha (the last channel), truncating.
void Premultiply(unsigned char* pixels, int count, int depth) {
  if (depth != 2 && depth != 4) return;
  for (unsigned char* p = pixels; count > 0; --count, p += depth) {
    int alpha = p[depth - 1];
    for (int c = 0; c < depth - 1; ++c) p[c] = static_cast<unsigned char>(p[c] * alpha / 255);
  }
}

// Allocates storage for the bound texture; false when OpenGL reports an error.
bool AllocateTexture(GLenum format, int width, int height) {
  // An error left over from an earlier call must not count against this allocation.
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
  glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
  return glGetError() == GL_NO_ERROR;
}

int BytesPerTexel(GLenum format) {
  switch (format) {
    case GL_LUMINANCE: return 1;
    case GL_LUMINANCE_ALPHA: return 2;
    case GL_RGB: return 3;
  }
  return 4;
}

}  // namespace

gxtkSurface::gxtkSurface(unsigned char* pixels, int width, int height, int depth)
    : pixels(pixels), width(width), height(height), depth(depth) {}

gxtkSurface::~gxtkSurface() { Discard(); }

int gxtkSurface::Discard() {
  if (OnAtlas()) {
    TextureAtlas::Remove(&atlasPlace);  // the page's texture stays: other images use it
    texture = 0;
  } else if (texture != 0) {
    ShadowForget(texture);
    glDeleteTextures(1, &texture);
    texture = 0;
  }
  if (pixels) {
    PngFreePixels(pixels);
    pixels = nullptr;
  }
  return 0;
}

void gxtkSurface::SetData(unsigned char* newPixels, int newWidth, int newHeight, int newDepth) {
  pixels = newPixels;
  width = newWidth;
  height = newHeight;
  depth = newDepth;
}

void gxtkSurface::DropPixels() {
  if (pixels) PngFreePixels(pixels);
  pixels = nullptr;
}

bool gxtkSurface::OnUnsafeLoadComplete() {
  GLenum format = FormatForDepth(depth);
  if (pixels && width > 0 && height > 0) Premultiply(pixels, width * height, depth);

  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  int texWidth = width, texHeight = height;
  bool allocated = !gxtkSurfaceRefuseExactSize && AllocateTexture(format, texWidth, texHeight);
  if (!allocated) {
    texWidth = Pow2Size(width);
    texHeight = Pow2Size(height);
    allocated = AllocateTexture(format, texWidth, texHeight);
  }
  if (!allocated) {
    // The texture name stays in texture; Discard or the destructor deletes it.
    if (pixels) PngFreePixels(pixels);
    pixels = nullptr;
    return false;
  }

  ShadowAllocate(texture, BytesPerTexel(format), texWidth, texHeight);
  if (pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_UNSIGNED_BYTE, pixels);
    ShadowWrite(texture, BytesPerTexel(format), 0, 0, width, height, pixels);
  }
  uScale = 1.0f / texWidth;
  vScale = 1.0f / texHeight;
  if (pixels) PngFreePixels(pixels);
  pixels = nullptr;
  return true;
}

bool gxtkSurface::JoinAtlas(TextureAtlas* atlas) {
  if (!pixels || width <= 0 || height <= 0) return false;
  FormatForDepth(depth);  // the same end for a channel count the decoder never gives
  std::vector<unsigned char> rgba = gxtkExpandToRgba(pixels, width * height, depth);
  Premultiply(rgba.data(), width * height, 4);
  if (!atlas->Add(rgba.data(), width, height, &atlasPlace)) return false;
  const AtlasPage& page = *atlasPlace.page;
  texture = page.Texture();
  texX = atlasPlace.room.x + kAtlasPadding;
  texY = atlasPlace.room.y + kAtlasPadding;
  uScale = vScale = 1.0f / page.Size();
  whiteU = page.WhiteU();
  whiteV = page.WhiteV();
  PngFreePixels(pixels);
  pixels = nullptr;
  return true;
}

int MaxTextureSize() {
  GLint size = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);  // leaves size alone without a context
  return size > 0 ? size : kMaxTextureSizeWithoutContext;
}

namespace {

// One line on standard error for a file that exists but cannot be used, once per name:
// the game tries some images more than once.
void ReportRefusedImage(const String& path, const std::string& why) {
  static std::set<std::string> reported;
  std::string name = rt_data_FileName(path);  // the file as opened, data folder included
  if (!reported.insert(name).second) return;
  PrintStderr("Zorblat: image %s left out: %s\n", name.c_str(), why.c_str());
}

// Reads the rest of the file after its header, refusing it once it passes the cap.
bool ReadRest(FILE* file, std::vector<unsigned char>* bytes) {
  unsigned char block[64 * 1024];
  size_t n;
  while ((n = std::fread(block, 1, sizeof block, file)) > 0) {
    if (bytes->size() + n > static_cast<size_t>(kPngMaxFileBytes)) return false;
    bytes->insert(bytes->end(), block, block + n);
  }
  return true;
}

}  // namespace

unsigned char* loadImage(const String& path, int* width, int* height, int* depth) {
  FILE* file = fopenFile(path, String("rb"));
  if (!file) return nullptr;
  // Only a PNG whose header declares a size a texture can hold reaches the decoder: a
  // few bytes of another format, or a header asking for gigabytes, stop here.
  std::vector<unsigned char> bytes(kPngHeaderBytes);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  PngHeader header;
  PngHeaderFault fault = PngCheckHeader(bytes.data(), bytes.size(), MaxTextureSize(), &header);
  bool whole = fault == PngHeaderFault::kNone && ReadRest(file, &bytes);
  std::fclose(file);
  if (fault != PngHeaderFault::kNone) {
    ReportRefusedImage(path, PngHeaderFaultText(fault));
    return nullptr;
  }
  if (!whole) {
    ReportRefusedImage(path, "file larger than " + std::to_string(kPngMaxFileBytes >> 20) + " MB");
    return nullptr;
  }
  std::string why;
  unsigned char* pixels = PngDecode(bytes.data(), bytes.size(), header, width, height, depth, &why);
  if (!pixels) ReportRefusedImage(path, "damaged PNG (" + why + ")");
  return pixels;
}

int Pow2Size(int n) {
  // Capped at 2^30 so the shift cannot overflow; no texture is that large anyway.
  int size = 1;
  while (size < n && size < (1 << 30)) size <<= 1;
  return size;
}
