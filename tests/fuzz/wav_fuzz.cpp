// Fuzz target: the WAV reader. A decoded block must hold length frames of
// channels x format bytes; touching all of it finds a length that lies.
#include <cstdint>
#include <cstdlib>

#include "devices/sound_file.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path = WriteFuzzInput(data, size, ".wav");
  int length = 0, channels = 0, format = 0, hertz = 0;
  unsigned char* samples = loadSound(String(path.c_str()), &length, &channels, &format, &hertz);
  if (!samples) return 0;
  if (length < 0 || channels <= 0 || format <= 0) abort();
  long long bytes = static_cast<long long>(length) * channels * format;
  if (bytes > static_cast<long long>(size)) abort();  // stored PCM: never more than the file
  unsigned sum = 0;
  for (long long i = 0; i < bytes; ++i) sum += samples[i];
  unloadSound(samples);
  return static_cast<int>(sum & 0);
}
