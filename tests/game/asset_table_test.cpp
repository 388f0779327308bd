// The asset table itself: every row names a slot that exists and fills it only once
// (a repeated or mistyped slot would load one file over another), images have frames,
// and sound files follow the three-digit rule for every slot.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "game/asset_table.h"

namespace {

TEST(AssetTable, EveryRowFillsItsOwnSlotOnce) {
  std::set<std::pair<bool, int>> filled;
  for (const ZapAsset& row : kLoadAssets) {
    const bool sound = row.kind == ZapAssetKind::kSound;
    const std::string what = (sound ? "sound " : "image ") + std::to_string(row.slot);
    EXPECT_TRUE(filled.insert({sound, row.slot}).second) << what << " is filled twice";
    EXPECT_EQ(ZapFindAsset(sound, row.slot), &row) << what;
    if (sound) {
      EXPECT_TRUE(row.slot >= 0 && row.slot < kSoundSlots) << what;
    } else {
      EXPECT_TRUE(row.slot >= 0 && row.slot < kImageSlots) << what;
      EXPECT_GT(row.frameWidth, 0) << what;
      EXPECT_GT(row.frameHeight, 0) << what;
      EXPECT_GT(row.frames, 0) << what;
    }
  }
  EXPECT_EQ(ZapFindAsset(true, 7), nullptr);  // no effect 7
  EXPECT_EQ(ZapFindAsset(false, 0), nullptr);
}

// Every loading update loads something, in table order: a step that goes back would
// load a row out of order, a skipped one would show the loading screen for nothing.
TEST(AssetTable, StepsRunFromOneWithoutGapsInTableOrder) {
  int step = 0;
  for (const ZapAsset& row : kLoadAssets) {
    EXPECT_TRUE(row.step == step || row.step == step + 1) << "slot " << row.slot << " at step " << row.step;
    step = row.step;
  }
  EXPECT_EQ(kLoadAssets[0].step, 1);
  EXPECT_EQ(kLoadSteps, step);
}

TEST(AssetTable, SoundFilesHaveThreeDigits) {
  const std::pair<int, const char*> cases[] = {
      {0, "sfx/000.wav"}, {1, "sfx/001.wav"}, {9, "sfx/009.wav"}, {10, "sfx/010.wav"}, {99, "sfx/099.wav"}};
  for (const auto& c : cases) EXPECT_EQ(ZapSoundFile(c.first), c.second);
}

TEST(AssetTable, ImageFilesCarryTheLevelSuffix) {
  EXPECT_EQ(ZapImageFile("common/icons", 1), "common/icons.png");
  EXPECT_EQ(ZapImageFile("common/icons", 2), "common/icons-hd.png");
  EXPECT_EQ(ZapImageFile("common/icons", 4), "common/icons-hd2.png");
}

}  // namespace
