// Fuzz target: the Ogg Vorbis reader. A decoded block is 16-bit interleaved and within
// the reader's 256 MiB limit; touching all of it finds a length that lies.
#include <cstdint>
#include <cstdlib>

#include "devices/sound_file.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = WriteFuzzInput(data, size, ".ogg");
  int length = 0, channels = 0, format = 0, hertz = 0;
  unsigned char* samples = loadSound(String(path.c_str()), &length, &channels, &format, &hertz);
  if (!samples) return 0;
  if (length < 0 || channels <= 0 || channels > 255 || format != 2 || hertz <= 0) abort();
  long long bytes = static_cast<long long>(length) * channels * 2;
  if (bytes > 256LL * 1024 * 1024) abort();
  unsigned sum = 0;
  for (long long i = 0; i < bytes; ++i) sum += samples[i];
  unloadSound(samples);
  return static_cast<int>(sum & 0);
}
