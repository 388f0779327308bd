// Asset loading: the resolution level from the window size, the loader steps, the
// files each level asks for, frame sizes recorded with or without a file, and bad
// files (missing, or too small for their frames) leaving their slot empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/asset_table.h"
#include "game/globals.h"
#include "support/game_driver.h"
#include "support/temp_working_dir.h"

namespace {

// The fixture gives each test its own empty working directory, and an image file exists only if a
// test adds it to driver.graphics->files.
class LoaderTest : public ::testing::Test {
 protected:
  TempWorkingDir dir;  // no data/ at all
};

// Each row maps a window size to the expected asset level, the scale (always 1 / level) and the
// file suffix: up to 630 on both sides gives level 1, up to 1230 gives level 2, and anything
// larger gives level 4. For example, 631 x 100 gives level 2, scale 0.5, suffix -hd.
struct Level {
  int width, height;
  int level;
  float scale;
  const char* suffix;
};

const Level kLevels[] = {
    {640, 480, 2, 0.5f, "-hd"},  {630, 630, 1, 1.0f, ""},     {631, 100, 2, 0.5f, "-hd"},
    {100, 631, 2, 0.5f, "-hd"},  {1230, 1230, 2, 0.5f, "-hd"}, {1231, 100, 4, 0.25f, "-hd2"},
    {1280, 1280, 4, 0.25f, "-hd2"},
    // A 640 x 480 window on a desktop scaled by 2: the window reports its framebuffer.
    {1280, 960, 4, 0.25f, "-hd2"},
};

TEST_F(LoaderTest, MissingDataDirectoryStillLoadsInAllStepsAtEveryLevel) {
  for (const Level& l : kLevels) {
    std::string what = std::to_string(l.width) + "x" + std::to_string(l.height);
    GameDriver driver(l.width, l.height);
    driver.Create();
    rt_ZAP_MyApp* game = driver.game;
    EXPECT_EQ(game->f_hdLevel, l.level) << what;
    EXPECT_FLOAT_EQ(game->f_hdScale, l.scale) << what;
    // Create starts loading at step 1; ASSERT stops this level if loading never began.
    ASSERT_EQ(game->f_loadStep, 1) << what;

    int spin = game->f_spin;
    for (int update = 1; update <= kLoadUpdates; ++update) {
      driver.Frame();
      // After update u the step is u + 1, except after the last update, where 0 means loading has
      // finished.
      EXPECT_EQ(game->f_loadStep, update < kLoadUpdates ? update + 1 : 0) << what << " update " << update;
      EXPECT_EQ(game->f_spin, spin + 16 * update) << what;
      // Each loading update records the loading screen: 25 records on (40, 40, 80).
      EXPECT_EQ(game->f_drawCount, 25 * kRecordFloats) << what;
      EXPECT_EQ(game->f_clsBlue, 80) << what;
    }
    for (int s = 0; s < kImageSlots; ++s) EXPECT_EQ(game->f_images[s], nullptr) << what << " image " << s;
    for (int s = 0; s < kSoundSlots; ++s) EXPECT_EQ(game->f_sounds[s], nullptr) << what << " sound " << s;
    // Frame sizes are recorded whether or not the file was there.
    const int L = l.level;
    // Frame sizes scale with the level: at level 2 the icons are 32 * 2 = 64 pixels. Frame counts
    // and the font's advance do not scale.
    EXPECT_EQ(game->f_imageInfo[ZapInfo(kImageIcons, kInfoWidth)], 32 * L) << what;
    EXPECT_EQ(game->f_imageInfo[ZapInfo(kImageIcons, kInfoHeight)], 32 * L) << what;
    EXPECT_EQ(game->f_imageInfo[ZapInfo(kImageIcons, kInfoFrames)], 16) << what;
    EXPECT_EQ(game->f_imageInfo[ZapInfo(kImageTitleLogo, kInfoWidth)], 256 * L) << what;
    EXPECT_EQ(game->f_imageInfo[ZapInfo(kImageTitleLogo, kInfoHeight)], 128 * L) << what;
    EXPECT_EQ(game->f_imageInfo[ZapInfo(kImageBadges, kInfoFrames)], 64) << what;
    EXPECT_EQ(game->f_imageInfo[ZapInfo(kImageFont, kInfoWidth)], 7) << what;  // the font's advance is unscaled
    EXPECT_EQ(game->f_imageInfo[ZapInfo(kImageFont, kInfoHeight)], 10) << what;
    EXPECT_EQ(game->f_imageInfo[ZapInfo(kImageFont, kInfoFrames)], 128) << what;

    // The mode work resumes with the next update.
    driver.Frame();
    EXPECT_EQ(game->f_loadStep, 0) << what;
  }
}

TEST_F(LoaderTest, StepsAskForTheirFilesInOrderWithTheLevelSuffix) {
  // kLevels[0], [1] and [5] cover levels 2, 1 and 4, so every suffix is checked.
  for (const Level& l : {kLevels[0], kLevels[1], kLevels[5]}) {
    GameDriver driver(l.width, l.height);
    driver.Create();
    // Requests made during Create are cleared, so only the steps run by FinishLoading are
    // compared.
    driver.graphics->loads.clear();
    driver.FinishLoading();
    const std::string s = l.suffix;
    const std::string p = "corvid://data/";
    const std::vector<std::string> expected = {
        p + "common/icons" + s + ".png", p + "common/Buttons" + s + ".png", p + "common/dpad" + s + ".png",
        p + "common/icade" + s + ".png", p + "common/VexoLogo" + s + ".png", p + "fonts/editundo" + s + ".png",
        p + "menu" + s + ".png",         p + "logo" + s + ".png",           p + "parts" + s + ".png",
        p + "BadgesA" + s + ".png",      p + "tanks" + s + ".png",          p + "bags" + s + ".png",
        p + "xplod" + s + ".png",
    };
    EXPECT_EQ(driver.graphics->loads, expected) << l.width << "x" << l.height;
  }
}

TEST_F(LoaderTest, Level2FilesAreCutIntoDoubleSizeFrames) {
  GameDriver driver(640, 480);
  // With 64-pixel frames at level 2, a 256 x 256 file gives 4 x 4 = 16 frames.
  driver.graphics->files["corvid://data/common/icons-hd.png"] = {256, 256};     // 4 x 4 frames of 64
  driver.graphics->files["corvid://data/fonts/editundo-hd.png"] = {512, 256};  // 16 x 8 cells of 32
  driver.Create();
  driver.FinishLoading();
  rt_ZAP_MyApp* game = driver.game;
  rt_graphics_Image* icons = game->f_images[kImageIcons];
  ASSERT_NE(icons, nullptr);
  EXPECT_EQ(icons->f_width, 64);
  EXPECT_EQ(icons->f_height, 64);
  EXPECT_EQ(icons->f_frames.Length(), 16);
  // Frames run left to right, then top to bottom: frame 5 is row 1, column 1, so it starts at (64,
  // 64).
  EXPECT_EQ(icons->f_frames[5]->f_left, 64);  // second row
  EXPECT_EQ(icons->f_frames[5]->f_top, 64);
  EXPECT_EQ(icons->f_handleX, 32);  // centred handle
  EXPECT_EQ(game->f_imageInfo[ZapInfo(kImageIcons, kInfoWidth)], 64);
  EXPECT_EQ(game->f_imageInfo[ZapInfo(kImageIcons, kInfoFrames)], 16);

  rt_graphics_Image* font = game->f_images[kImageFont];
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->f_width, 32);
  EXPECT_EQ(font->f_frames.Length(), 128);
  EXPECT_EQ(game->f_imageInfo[ZapInfo(kImageFont, kInfoWidth)], 7);
}

TEST_F(LoaderTest, AnAtlasTooSmallForItsFramesLeavesTheSlotEmpty) {
  GameDriver driver(640, 480);
  // 200 / 64 gives 3 full rows of 4, which is 12 frames, short of the 16 required, so the image is
  // rejected.
  driver.graphics->files["corvid://data/common/icons-hd.png"] = {256, 200};  // room for 12 of 16 frames
  driver.graphics->files["corvid://data/tanks-hd.png"] = {32, 32};           // frames wider than the file
  // The logo's frame at level 2 is 512 x 256 (256 * 2 by 128 * 2), so the file holds exactly one
  // frame and is accepted.
  driver.graphics->files["corvid://data/logo-hd.png"] = {512, 256};          // exactly one frame
  driver.Create();
  driver.FinishLoading();
  EXPECT_EQ(driver.game->f_images[kImageIcons], nullptr);
  EXPECT_EQ(driver.game->f_images[kImageTanks], nullptr);
  EXPECT_NE(driver.game->f_images[kImageTitleLogo], nullptr);
  EXPECT_EQ(driver.game->f_imageInfo[ZapInfo(kImageIcons, kInfoWidth)], 64);  // recorded all the same
}

TEST_F(LoaderTest, ReloadReplacesSlotsAndAFileThatWentMissingEmptiesItsSlot) {
  GameDriver driver(640, 480);
  // The backdrop's frame is 256 * L: 512 at level 2 and 1024 at level 4.
  driver.graphics->files["corvid://data/menu-hd.png"] = {1024, 1024};  // 2 x 2 frames of 512
  driver.graphics->files["corvid://data/menu-hd2.png"] = {2048, 2048};
  driver.Create();
  driver.FinishLoading();
  ASSERT_NE(driver.game->f_images[kImageBackdrop], nullptr);
  EXPECT_EQ(driver.game->f_images[kImageBackdrop]->f_width, 512);

  driver.graphics->files.erase("corvid://data/menu-hd2.png");
  // Resizing to 1280 x 1280 moves to level 4; the Render starts the reload, which FinishLoading
  // completes.
  driver.Resize(1280, 1280);
  driver.Render();
  driver.FinishLoading();
  EXPECT_EQ(driver.game->f_hdLevel, 4);
  // The -hd2 file is gone, so the slot is emptied rather than keeping the level 2 image, while its
  // frame size is still recorded as 1024.
  EXPECT_EQ(driver.game->f_images[kImageBackdrop], nullptr);
  EXPECT_EQ(driver.game->f_imageInfo[ZapInfo(kImageBackdrop, kInfoWidth)], 1024);
}

TEST_F(LoaderTest, SlotsOutsideTheTablesLoadNothing) {
  GameDriver driver(640, 480);
  driver.Create();
  driver.graphics->loads.clear();
  // kImageSlots, -1 and 300 are all outside the slot table, so none of them asks for a file.
  driver.game->m_LoadImg(kImageSlots, String("menu"), 8, 8, 1, 1);
  driver.game->m_LoadImgRaw(-1, String("menu"), 8, 8, 1, 1);
  driver.game->m_LoadFont(300, String("menu"), 8, 8);
  EXPECT_TRUE(driver.graphics->loads.empty());
  // Loading the font into an invalid slot leaves the font slot unchanged.
  EXPECT_EQ(driver.game->f_fontSlot, kImageFont);
  // Sounds: nothing to observe but that the slot table is not written past its end.
  driver.game->m_LoadSFX(kSoundSlots);
  driver.game->m_LoadSFX(-1);
  EXPECT_EQ(driver.game->f_sounds.Length(), kSoundSlots);
}

TEST_F(LoaderTest, RawImagesIgnoreTheLevel) {
  GameDriver driver(1280, 1280);
  driver.graphics->files["corvid://data/parts.png"] = {64, 16};
  driver.Create();
  driver.graphics->loads.clear();
  // Raw loads ignore the level: at level 4 they ask for the plain file, and the frames stay 8 x 8,
  // so 64 x 16 holds 8 x 2 = 16 frames.
  driver.game->m_LoadImgRaw(20, String("parts"), 8, 8, 16, 1);
  EXPECT_EQ(driver.graphics->loads, (std::vector<std::string>{"corvid://data/parts.png"}));
  ASSERT_NE(driver.game->f_images[20], nullptr);
  EXPECT_EQ(driver.game->f_images[20]->f_width, 8);
  EXPECT_EQ(driver.game->f_imageInfo[ZapInfo(20, kInfoWidth)], 8);
}

}  // namespace
