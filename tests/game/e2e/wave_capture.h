// What the real game sounded like: OpenAL Soft's wave backend, set up by an ALSOFT_CONF
// file, writes everything the game mixes into a WAV file (16-bit mono at kHertz), and
// these read it back and measure it while the game still runs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wave_capture {

constexpr int kHertz = 22050;  // mono 16-bit, as the configuration asks
constexpr double kFullScale = 32768.0;

// The ALSOFT_CONF text that sends the game's sound into the file `wav`.
std::string AlsoftConfig(const std::string& wav);

// The samples captured so far. The backend fills in the chunk sizes only when the device
// closes, so while it runs the data chunk is taken to reach the end of the file.
std::vector<int16_t> CapturedSamples(const std::string& path);

struct Level {
  double peak = 0, rms = 0;
  double clipped = 0;  // share of samples at full scale
};
// The level of the samples from `from` on.
Level Measure(const std::vector<int16_t>& samples, size_t from);

}  // namespace wave_capture
