// Helpers for the asset generator's tests: one generated data folder shared by
// all tests (regenerated when the generator binary changes), PNG decoding, a
// strict WAV header reader and the loader's way of cutting frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace asset_test {

// Path of the generator built alongside the tests.
std::string generatorPath();
// Runs a shell command; returns its exit status (-1 if it could not run).
int run(const std::string& command);
// A data folder written by the current generator. Generation happens once per
// generator build, not once per test process.
const std::string& generatedData();
// A fresh empty folder under the system temp folder.
std::string freshTempDir();
void removeTree(const std::string& path);

std::vector<uint8_t> readFile(const std::string& path);
bool fileExists(const std::string& path);

struct Png {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};
// Decodes with stb_image, a second decoder beside the game's; false when it cannot.
bool readPng(const std::string& path, Png& out);

// Where the loader finds each frame: left to right across the file, a new row
// of frames whenever the next one would not fit. Empty with `why` set when a
// frame falls outside the file.
struct Frame {
  int x, y;
};
std::vector<Frame> cutFrames(int fileW, int fileH, int frameW, int frameH, int count, std::string& why);

struct Wav {
  std::string error;  // empty when the header is valid 16-bit PCM
  int channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
};
// Checks RIFF/WAVE, a 16-byte PCM "fmt " chunk first, and a "data" chunk that
// holds exactly the rest of the file.
Wav readWav(const std::string& path);

}  // namespace asset_test
