// The settings screen on the title menu's game: how it opens (the note by the sound
// switch, F2, the pad's left bumper), volumes changed by keys and by pointer, each change
// saved to settings.conf and read back by the next run, and Back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "devices/input.h"
#include "game/settings_screen_layout.h"
#include "host/settings_store.h"
#include "menu_fixture.h"
#include "platform/gamepad_layout.h"

namespace {

class SettingsScreenTest : public MenuTest {
 protected:
  SettingsScreen& Screen() { return game()->f_settingsScreen; }
  PlayerSettings& Settings() { return game()->f_playerSettings; }

  void Tap(int code) {
    driver->KeyDown(code);
    driver->Frame();
    driver->KeyUp(code);
    driver->Frame();
  }
  void OpenByF2() {
    Tap(kKeyF1 + 1);
    ASSERT_TRUE(Screen().open);
    Forget();
  }
  std::string Saved() {
    std::ifstream in(dir.path() + "/" + kSettingsFileName, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  SettingsScreenLayout Layout() {
    const float cw = static_cast<float>(game()->f_imageInfo[ZapInfo(game()->f_fontSlot, kInfoWidth)]);
    const float ch = static_cast<float>(game()->f_imageInfo[ZapInfo(game()->f_fontSlot, kInfoHeight)]);
    return MakeSettingsScreenLayout(rt_ZAP_jscrw, rt_ZAP_jscrh, cw, ch);
  }
  static float MidX(const ControlsBox& b) { return b.left + b.width / 2; }
  static float MidY(const ControlsBox& b) { return b.top + b.height / 2; }
};

TEST_F(SettingsScreenTest, TheNoteF2AndThePadsLeftBumperOpenIt) {
  const struct {
    const char* what;
    int code;  // 0: the note, by pointer
  } openers[] = {{"note", 0}, {"F2", kKeyF1 + 1}, {"pad LB", kKeyCodeJoy0 + kPadButtonLeftBumper}};
  for (const auto& o : openers) {
    Start(640, 480);
    if (o.code == 0) {
      const int note = FindImage(kImageIcons, kSettingsFrame);
      ASSERT_GE(note, 0);
      Click(Field(note, kRecordX), Field(note, kRecordY));
    } else {
      Tap(o.code);
    }
    EXPECT_TRUE(Screen().open) << o.what;
    EXPECT_EQ(game()->f_mode, kModeMenu) << o.what;
    ASSERT_GE(game()->sounds.size(), 1u) << o.what;
    EXPECT_EQ(game()->sounds[0].id, kSoundConfirm) << o.what;
    EXPECT_TRUE(Wrote("Sound")) << o.what;
    EXPECT_TRUE(Wrote("100%")) << o.what;
    EXPECT_LT(FindImage(kImageButtons, 1), 0) << o.what;  // instead of the menu
  }
}

TEST_F(SettingsScreenTest, KeysChangeTheChosenVolumeInStepsSaveItAndBackCloses) {
  OpenByF2();
  Tap(kKeyLeft);  // music, the first row
  EXPECT_EQ(Settings().musicVolume, 90);
  Tap(kKeyDown);
  for (int i = 0; i < 12; ++i) Tap(kKeyLeft);  // past the bottom
  EXPECT_EQ(Settings().effectsVolume, 0);
  Tap(kKeyRight);
  Tap(kKeyRight);
  EXPECT_EQ(Settings(), (PlayerSettings{90, 20}));
  EXPECT_NE(Saved().find("music_volume = 90\neffects_volume = 20\n"), std::string::npos) << Saved();
  EXPECT_TRUE(Wrote("20%"));

  Tap(kKeyDown);  // past the flashing switch to Back: left and right leave the volumes alone, fire closes
  Tap(kKeyDown);
  Tap(kKeyLeft);
  EXPECT_EQ(Settings(), (PlayerSettings{90, 20}));
  Tap(kKeySpace);
  EXPECT_FALSE(Screen().open);
  EXPECT_EQ(game()->f_mode, kModeMenu) << "the fire that closed it started a game";
  OpenByF2();
  Tap(kKeyEscape);
  EXPECT_FALSE(Screen().open);
}

TEST_F(SettingsScreenTest, PointerMinusAndPlusChangeTheirRowAndBackCloses) {
  OpenByF2();
  const SettingsScreenLayout l = Layout();
  Click(MidX(l.less[kSettingsRowEffects]), MidY(l.less[kSettingsRowEffects]));
  Click(MidX(l.less[kSettingsRowEffects]), MidY(l.less[kSettingsRowEffects]));
  Click(MidX(l.more[kSettingsRowMusic]), MidY(l.more[kSettingsRowMusic]));  // already full
  Click(MidX(l.less[kSettingsRowMusic]), MidY(l.less[kSettingsRowMusic]));
  EXPECT_EQ(Settings(), (PlayerSettings{90, 80}));
  Click(l.less[0].left - 40, MidY(l.less[0]));  // beside the buttons: nothing
  EXPECT_EQ(Settings(), (PlayerSettings{90, 80}));
  EXPECT_TRUE(Screen().open);
  Click(MidX(l.back), MidY(l.back));
  EXPECT_FALSE(Screen().open);
  EXPECT_EQ(game()->f_mode, kModeMenu);
}

TEST_F(SettingsScreenTest, TheFlashingRowIsASwitchByKeysAndPointer) {
  OpenByF2();
  Tap(kKeyDown);
  Tap(kKeyDown);
  EXPECT_TRUE(Wrote("Flashes"));
  EXPECT_TRUE(Wrote("All"));
  Tap(kKeyLeft);
  EXPECT_TRUE(Settings().reduceFlashing);
  EXPECT_NE(Saved().find("reduce_flashing = yes\n"), std::string::npos) << Saved();
  EXPECT_TRUE(Wrote("Fewer"));
  Tap(kKeySpace);  // fire turns it over too, and leaves the screen open
  EXPECT_FALSE(Settings().reduceFlashing);
  EXPECT_TRUE(Screen().open);
  const SettingsScreenLayout l = Layout();
  Click(MidX(l.more[kSettingsRowFlashing]), MidY(l.more[kSettingsRowFlashing]));
  EXPECT_EQ(Settings(), (PlayerSettings{100, 100, true}));
  Start(640, 480);  // a restart keeps it
  EXPECT_TRUE(Settings().reduceFlashing);
}

TEST_F(SettingsScreenTest, TheNextRunStartsWithTheSavedVolumes) {
  OpenByF2();
  Tap(kKeyDown);
  for (int i = 0; i < 6; ++i) Tap(kKeyLeft);
  ASSERT_EQ(Settings().effectsVolume, 40);
  Start(640, 480);  // a new game object in the same folder, as a restart is
  EXPECT_EQ(Settings(), (PlayerSettings{100, 40}));
}

// Every line of the screen stays inside the window, the boxes apart, at any shape.
TEST(SettingsScreenLayout, FitsEveryWindowShape) {
  const float sizes[][2] = {{640, 480}, {1280, 800}, {1680, 720}, {270, 480}, {320, 200}};
  for (const auto& s : sizes) {
    const SettingsScreenLayout l = MakeSettingsScreenLayout(s[0], s[1], 8, 10);
    SCOPED_TRACE(std::to_string(s[0]) + "x" + std::to_string(s[1]));
    EXPECT_GE(l.textSize, 1);
    for (int r = 0; r < kSettingsValueRows; ++r) {
      EXPECT_GE(l.row[r].left, 0);
      EXPECT_LE(l.row[r].left + l.row[r].width, s[0]);
      EXPECT_LE(l.less[r].left + l.less[r].width, l.more[r].left);
    }
    EXPECT_LE(l.row[0].top + l.row[0].height, l.row[1].top);
    EXPECT_LE(l.row[1].top + l.row[1].height, l.row[2].top);
    EXPECT_LE(l.row[2].top + l.row[2].height, l.back.top);
    EXPECT_LT(l.back.top + l.back.height, l.helpY);
    EXPECT_LE(l.helpY, s[1]);
  }
}

}  // namespace
