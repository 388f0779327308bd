// Reading and measuring the wave backend's capture.
#include "wave_capture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace wave_capture {

namespace {

// Reads little-endian; the top byte is widened first so that shifting it by 24 does not pass
// through a signed int. The caller's loop keeps at + 8 within the data.
uint32_t U32(const std::vector<unsigned char>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

}  // namespace

std::string AlsoftConfig(const std::string& wav) {
  return "[general]\ndrivers=wave\nsample-type=int16\nchannels=mono\nfrequency=" + std::to_string(kHertz) +
         "\ndither=false\n[wave]\nfile=" + wav + "\n";
}

std::vector<int16_t> CapturedSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples;
  // An unreadable file leaves no bytes and so also returns no samples.
  if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE") {
    return samples;
  }
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string tag(bytes.begin() + at, bytes.begin() + at + 4);
    const size_t size = U32(bytes, at + 4);
    at += 8;
    if (tag == "data") {
      // A size of 0 (not yet written while the device runs), or one past the file's end, means the
      // samples reach the end of the file.
      const size_t end = size == 0 || size > bytes.size() - at ? bytes.size() : at + size;
      // Each sample is two little-endian bytes, and an odd trailing byte is dropped.
      for (size_t i = at; i + 1 < end; i += 2) samples.push_back(static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8));
      return samples;
    }
    // Chunks are padded to an even length, so a 5-byte chunk advances 6.
    at += size + (size & 1);
  }
  return samples;
}

// Peak and rms are fractions of full scale. For example, {16384, -16384} gives a peak of 0.5, an
// rms of 0.5 and a clipped share of 0. When from is at or past the end, every field stays 0.
Level Measure(const std::vector<int16_t>& samples, size_t from) {
  Level level;
  double sum = 0;
  for (size_t i = from; i < samples.size(); ++i) {
    const double s = samples[i] / kFullScale;
    level.peak = std::max(level.peak, std::fabs(s));
    sum += s * s;
    // Counts 32767, -32767 and -32768 as clipped; the count becomes a share only after the loop.
    level.clipped += samples[i] >= INT16_MAX || samples[i] <= -INT16_MAX ? 1 : 0;
  }
  if (samples.size() > from) {
    level.rms = std::sqrt(sum / static_cast<double>(samples.size() - from));
    level.clipped /= static_cast<double>(samples.size() - from);
  }
  return level;
}

}  // namespace wave_capture
