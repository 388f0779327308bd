// PngDecode in the browser build, with stb_image compiled from libstb-dev's header:
// libpng has no browser build here, and stb_image already gives the same channel rules
// (a palette becomes RGB or RGBA, a colour key adds alpha, 16-bit keeps its high byte).
// Only bytes whose header PngCheckHeader accepted reach it, which bounds what it allocates.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>

#include <climits>

#include "devices/png_decoder.h"

unsigned char* PngDecode(const unsigned char* bytes, size_t size, const PngHeader& header, int* width,
                         int* height, int* depth, std::string* why) {
  if (size > static_cast<size_t>(INT_MAX)) {
    *why = "file too large";
    return nullptr;
  }
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 0);
  if (!pixels) {
    const char* reason = stbi_failure_reason();
    *why = reason ? reason : "cannot decode";
    return nullptr;
  }
  if (w > header.width || h > header.height || channels < 1 || channels > 4) {
    stbi_image_free(pixels);
    *why = "image differs from its header";
    return nullptr;
  }
  *width = w;
  *height = h;
  *depth = channels;
  return pixels;
}

void PngFreePixels(unsigned char* pixels) { stbi_image_free(pixels); }
