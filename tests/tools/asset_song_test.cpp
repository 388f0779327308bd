// The generated song image, read back the way the music player decodes it:
// 64 frames of 64 x 64, field k of voice v at row r in pixel (8v + k, r), the
// value in the blue byte divided by 8. Checks that what the player would read
// is a playable composition for its five voices.
#include <gtest/gtest.h>

#include <set>

#include "asset_support.h"

namespace asset_test {
namespace {

const char* const kSongFile = "music/song1.png";

struct Cell {
  int note, volume, effect, param;
};

class SongImage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(readPng(generatedData() + "/" + kSongFile, png_)) << kSongFile;
    std::string why;
    frames_ = cutFrames(png_.w, png_.h, 64, 64, 64, why);
    ASSERT_EQ(frames_.size(), 64u) << why;
  }
  int field(int pattern, int voice, int row, int k) const {
    return png_.at(frames_[pattern].x + 8 * voice + k, frames_[pattern].y + row)[2] >> 3;
  }
  Cell cell(int pattern, int voice, int row) const {
    return {field(pattern, voice, row, 0), field(pattern, voice, row, 1), field(pattern, voice, row, 2),
            field(pattern, voice, row, 3)};
  }
  bool patternHasNotes(int pattern, int voice) const {
    for (int r = 0; r < 64; ++r)
      if (cell(pattern, voice, r).note > 0) return true;
    return false;
  }
  Png png_;
  std::vector<Frame> frames_;
};

TEST_F(SongImage, IsOpaqueWithValuesStoredAsMultiplesOfEight) {
  for (int y = 0; y < png_.h; ++y)
    for (int x = 0; x < png_.w; ++x) {
      ASSERT_EQ(png_.at(x, y)[3], 255) << "pixel " << x << "," << y;
      ASSERT_EQ(png_.at(x, y)[2] % 8, 0) << "pixel " << x << "," << y;
    }
}

TEST_F(SongImage, EveryVoiceStartsInPatternZeroAndHasNoGapsUpToItsLastPattern) {
  // The first bar plays pattern 0 on every voice; later bars pick any pattern
  // from 0 to the voice's last one, so an empty one in between is dead air.
  for (int v = 0; v < 5; ++v) {
    SCOPED_TRACE("voice " + std::to_string(v));
    int last = -1;
    for (int p = 0; p < 63; ++p)
      if (patternHasNotes(p, v)) last = p;
    ASSERT_GE(last, 1) << "a voice needs at least two patterns to vary";
    for (int p = 0; p <= last; ++p) EXPECT_TRUE(patternHasNotes(p, v)) << "pattern " << p << " is empty";
  }
}

TEST_F(SongImage, HoldsOnlyWhatThePlayerReads) {
  const std::set<int> drumNotes{13, 15, 17, 18, 20, 22, 24, 25};
  const std::set<int> effects{0, 1, 2, 3, 4, 8, 27};
  for (int p = 0; p < 64; ++p) {
    for (int v = 0; v < 8; ++v) {
      for (int r = 0; r < 64; ++r) {
        SCOPED_TRACE("pattern " + std::to_string(p) + " voice " + std::to_string(v) + " row " + std::to_string(r));
        Cell c = cell(p, v, r);
        bool unused = p == 63 || v >= 5;  // never loaded or never played
        if (unused) {
          for (int k = 0; k < 8; ++k) ASSERT_EQ(field(p, v, r, k), 0);
          continue;
        }
        for (int k = 4; k < 8; ++k) ASSERT_EQ(field(p, v, r, k), 0) << "field " << k;
        if (v <= 1 && c.note > 0) {
          EXPECT_TRUE(drumNotes.count(c.note)) << "no drum pad plays note " << c.note;
        }
        EXPECT_TRUE(effects.count(c.effect)) << "effect " << c.effect;
        // A note without a volume would play at whatever level the last one
        // faded to.
        if (c.note > 0) {
          EXPECT_TRUE(c.volume >= 1 && c.volume <= 30) << "note " << c.note << " volume " << c.volume;
        }
      }
    }
  }
}

}  // namespace
}  // namespace asset_test
