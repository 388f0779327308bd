// gxtkSurface: premultiplication, texture creation (exact size first, power of two
// when OpenGL refuses it) and image decoding through stb_image from fopenFile's stream.
#include "devices/surface.h"

#include <GL/gl.h>
#include <stb/stb_image.h>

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

}  // namespace

gxtkSurface::gxtkSurface(unsigned char* pixels, int width, int height, int depth)
    : pixels(pixels), width(width), height(height), depth(depth) {}

gxtkSurface::~gxtkSurface() { Discard(); }

int gxtkSurface::Discard() {
  if (texture != 0) {
    glDeleteTextures(1, &texture);
    texture = 0;
  }
  if (pixels) {
    stbi_image_free(pixels);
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
    if (pixels) stbi_image_free(pixels);
    pixels = nullptr;
    return false;
  }

  if (pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_UNSIGNED_BYTE, pixels);
  }
  uScale = 1.0f / texWidth;
  vScale = 1.0f / texHeight;
  if (pixels) stbi_image_free(pixels);
  pixels = nullptr;
  return true;
}

unsigned char* loadImage(const String& path, int* width, int* height, int* depth) {
  FILE* file = fopenFile(path, String("rb"));
  if (!file) return nullptr;
  unsigned char* pixels = stbi_load_from_file(file, width, height, depth, 0);
  std::fclose(file);
  return pixels;
}

int Pow2Size(int n) {
  // Capped at 2^30 so the shift cannot overflow; no texture is that large anyway.
  int size = 1;
  while (size < n && size < (1 << 30)) size <<= 1;
  return size;
}
