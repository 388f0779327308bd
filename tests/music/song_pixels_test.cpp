// Song decoding without graphics: which image sizes hold every pattern frame, and how
// one frame's read-back pixels become song fields (and what is refused).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "music/song_pixels.h"

namespace {

TEST(SongImageSize, FitsOnlyWhenEveryFrameLiesInside) {
  struct Case {
    int width, height;
    bool fits;
  };
  const Case cases[] = {
      {512, 512, true},   {4096, 64, true},   {64, 4096, true},  {1000, 1000, true},  // 15 x 15 frames
      {512, 448, false},  {4032, 64, false},  {4096, 63, false}, {8192, 32, false},
      {63, 8192, false},  {0, 0, false},      {-512, -512, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kv::SongImageFits(c.width, c.height), c.fits) << c.width << " x " << c.height;
  }
}

class FramePixelsTest : public ::testing::Test {
 protected:
  // Every field of the song starts at 5, so what decoding writes shows.
  std::vector<int> song = std::vector<int>(kv::kSongInts, 5);
  std::vector<int> pixels = std::vector<int>(kv::kFramePixels, static_cast<int>(0xff000000u));
  std::vector<std::pair<int, int>> found;

  bool Decode(int pattern, int count) {
    return kv::DecodeFramePixels(pixels.data(), count, pattern, song.data(),
                                 [&](int row, int voice) { found.emplace_back(row, voice); });
  }
  void Set(int x, int y, uint32_t argb) { pixels[kv::kFrameSize * y + x] = static_cast<int>(argb); }
};

TEST_F(FramePixelsTest, BlueBytesBecomeTheFieldsOfOnePattern) {
  Set(8, 0, 0xff000008u);    // field 0 of voice 1, row 0: 1
  Set(9, 0, 0x00ffff07u);    // blue 7 is 0 whatever the rest
  Set(19, 5, 0xff1234bfu);   // field 3 of voice 2, row 5: 23
  Set(63, 63, 0x000000ffu);  // field 7 of voice 7, row 63: 31
  ASSERT_TRUE(Decode(3, kv::kFramePixels));

  const std::vector<std::pair<int, int>> expected = {{0, 1}, {5, 2}, {63, 7}};
  EXPECT_EQ(found, expected);
  EXPECT_EQ(song[kv::SongIndex(3, 1, 0, 0)], 1);
  EXPECT_EQ(song[kv::SongIndex(3, 2, 5, 3)], 23);
  EXPECT_EQ(song[kv::SongIndex(3, 7, 63, 7)], 31);
  int zeros = 0, untouched = 0;
  for (int i = 0; i < kv::kSongInts; ++i) {
    const bool inPattern = i >= kv::SongIndex(3, 0, 0, 0) && i < kv::SongIndex(4, 0, 0, 0);
    if (inPattern) zeros += song[i] == 0;
    if (!inPattern) untouched += song[i] == 5;
  }
  EXPECT_EQ(zeros, kv::kFramePixels - 3);
  EXPECT_EQ(untouched, kv::kSongInts - kv::kFramePixels);
}

TEST_F(FramePixelsTest, PatternsOutsideTheSongAndShortBuffersAreRefused) {
  for (int& p : pixels) p = 0xff;
  struct Case {
    int pattern, count;
  };
  const Case cases[] = {{-1, kv::kFramePixels}, {kv::kPatterns, kv::kFramePixels}, {0, kv::kFramePixels - 1}, {0, 0}};
  for (const Case& c : cases) {
    EXPECT_FALSE(Decode(c.pattern, c.count)) << c.pattern << ", " << c.count;
  }
  EXPECT_TRUE(found.empty());
  EXPECT_EQ(song, std::vector<int>(kv::kSongInts, 5));
  // The last pattern is the song's last full record.
  EXPECT_TRUE(Decode(kv::kPatterns - 1, kv::kFramePixels));
  EXPECT_EQ(song[kv::kSongInts - 2], 31);
  EXPECT_EQ(song[kv::kSongInts - 1], 5);
}

}  // namespace
