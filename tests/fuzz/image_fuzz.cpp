// Fuzz target: image loading through the surface path (loadImage), given a ".png" name
// whatever the bytes are, as a damaged or renamed asset would be. Without a GL context
// the size limit is kMaxTextureSizeWithoutContext.
#include <cstdint>
#include <cstdlib>

#include "devices/surface.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = WriteFuzzInput(data, size, ".png");
  int width = 0, height = 0, depth = 0;
  unsigned char* pixels = loadImage(String(path.c_str()), &width, &height, &depth);
  if (!pixels) return 0;
  int limit = MaxTextureSize();
  if (width <= 0 || height <= 0 || width > limit || height > limit || depth < 1 || depth > 4) abort();
  unsigned sum = 0;
  long long bytes = static_cast<long long>(width) * height * depth;
  for (long long i = 0; i < bytes; i += 61) sum += pixels[i];
  sum += pixels[bytes - 1];
  gxtkSurface surface(pixels, width, height, depth);  // frees the pixels as the game does
  return static_cast<int>(sum & 0);
}
