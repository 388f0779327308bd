// Pictures as pixels in memory (see image_pixels.h).
#include "host/image_pixels.h"

#include "devices/png_decoder.h"
#include "devices/surface.h"
#include "platform/data_path.h"

bool LoadImagePixels(const String& path, Array<int>* pixels, int* width, int* height) {
  int w = 0, h = 0, depth = 0;
  // On success data holds w*h pixels of depth bytes each, row after row.
  unsigned char* data = loadImage(rt_data_FixDataPath(path), &w, &h, &depth);
  if (!data) return false;
  Array<int> argb(w * h);
  for (int i = 0; i < w * h; ++i) {
    const unsigned char* p = data + static_cast<size_t>(i) * depth;
    // 1 grey, 2 grey + alpha, 3 RGB, 4 RGBA (PngDecode's layouts).
    const unsigned r = p[0], g = depth >= 3 ? p[1] : p[0], b = depth >= 3 ? p[2] : p[0];
    // Layouts without alpha (1 and 3) are opaque.
    const unsigned a = depth == 2 ? p[1] : depth == 4 ? p[3] : 255;
    // An RGBA pixel 11 22 33 44 (hex) packs as 0x44112233.
    argb[i] = static_cast<int>((a << 24) | (r << 16) | (g << 8) | b);
  }
  // Freed before the outputs are written, which happens only on success.
  PngFreePixels(data);
  *pixels = argb;
  *width = w;
  *height = h;
  return true;
}
