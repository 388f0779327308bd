// The generated files through the game's own readers: every WAV decodes with
// loadSound into the format its header states, every PNG with loadImage at the
// size its header states and to the bytes stb_image gives. Relies on the shared generated data folder.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <tuple>

#include "asset_support.h"
#include "devices/png_decoder.h"
#include "devices/sound_file.h"
#include "devices/surface.h"

namespace asset_test {
namespace {

// Paths below `dir` (recursively) whose extension is `ext`, sorted for stable output.
std::vector<std::string> filesWithExtension(const std::string& dir, const char* ext) {
  std::vector<std::string> found;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    if (it->is_regular_file() && it->path().extension() == ext) found.push_back(it->path().string());
  std::sort(found.begin(), found.end());
  return found;
}

TEST(GeneratedAssetsDecode, EveryWavLoadsWithTheGamesReaderAsItsHeaderSays) {
  for (const char* folder : {"sfx", "inst"}) {
    const std::vector<std::string> files = filesWithExtension(generatedData() + "/" + folder, ".wav");
    EXPECT_FALSE(files.empty()) << "no WAV in " << folder;
    for (const std::string& path : files) {
      SCOPED_TRACE(path);
      const Wav header = readWav(path);  // our independent reading of the same bytes
      ASSERT_EQ(header.error, "");
      int length = 0, channels = 0, format = 0, hertz = 0;
      unsigned char* data = loadSound(String(path.c_str()), &length, &channels, &format, &hertz);
      ASSERT_NE(data, nullptr) << "loadSound refused it";
      EXPECT_EQ(channels, 1);
      EXPECT_EQ(format, 2) << "bytes per sample of 16-bit PCM";
      EXPECT_EQ(hertz, header.rate);
      EXPECT_EQ(hertz, 44100);
      EXPECT_GT(length, 0);
      // A canonical 44-byte header followed by length frames and nothing else.
      const size_t bytes = static_cast<size_t>(length) * channels * format;
      EXPECT_EQ(44 + bytes, readFile(path).size());
      if (bytes == header.samples.size() * sizeof(int16_t)) {
        EXPECT_EQ(std::memcmp(data, header.samples.data(), bytes), 0) << "samples differ from the file's";
      }
      unloadSound(data);
    }
  }
}

TEST(GeneratedAssetsDecode, EveryPngLoadsWithTheGamesReaderAtItsHeaderSize) {
  const std::vector<std::string> files = filesWithExtension(generatedData(), ".png");
  ASSERT_FALSE(files.empty());
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    const std::vector<uint8_t> bytes = readFile(path);
    ASSERT_GE(bytes.size(), 33u) << "shorter than a PNG signature and header chunk";
    ASSERT_EQ(std::memcmp(&bytes[12], "IHDR", 4), 0);
    auto be32 = [&](size_t at) {
      return static_cast<int>(uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3]);
    };
    // Channels per PNG colour type: 0 grey, 2 RGB, 4 grey+alpha, 6 RGBA; the generator
    // writes no palette images (type 3), so 0 there makes one fail.
    const int channelsOf[7] = {1, 0, 3, 0, 2, 0, 4};
    const int colourType = bytes[25];
    ASSERT_LE(colourType, 6);
    int width = 0, height = 0, depth = 0;
    unsigned char* pixels = loadImage(String(path.c_str()), &width, &height, &depth);
    ASSERT_NE(pixels, nullptr) << "loadImage refused it";
    EXPECT_EQ(width, be32(16));
    EXPECT_EQ(height, be32(20));
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
    EXPECT_EQ(depth, channelsOf[colourType]);
    // The same bytes stb_image gave when it was the game's decoder.
    int sw = 0, sh = 0, sd = 0;
    unsigned char* expected = stbi_load(path.c_str(), &sw, &sh, &sd, 0);
    ASSERT_NE(expected, nullptr);
    ASSERT_EQ(std::make_tuple(sw, sh, sd), std::make_tuple(width, height, depth));
    EXPECT_EQ(std::memcmp(pixels, expected, size_t(sw) * sh * sd), 0) << "pixels differ from stb_image's";
    stbi_image_free(expected);
    PngFreePixels(pixels);
  }
}

}  // namespace
}  // namespace asset_test
