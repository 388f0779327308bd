// Logical keys from keyboard, joystick 0 and iCade letters, in both iCade modes; the
// iCade letter decoding and mode switch; and the hit rules of screen buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/globals.h"
#include "support/game_driver.h"
#include "support/temp_working_dir.h"

namespace {

class ControlsTest : public ::testing::Test {
 protected:
  TempWorkingDir dir;
  GameDriver driver;  // 640 x 480: one window pixel per logical pixel
  rt_ZAP_MyApp* game = nullptr;

  void SetUp() override {
    driver.Create();
    driver.FinishLoading();
    game = driver.game;
  }
};

struct KeyCase {
  int logicalKey;
  int code;     // a key code, or 0 for the stick
  bool letter;  // left out in iCade mode
  float stickX, stickY;
};

const KeyCase kKeyCases[] = {
    {0, 38, false, 0, 0},   {0, 'W', true, 0, 0},   {0, 265, false, 0, 0},  {0, 0, false, 0, -0.41f},
    {3, 37, false, 0, 0},   {3, 'A', true, 0, 0},   {3, 264, false, 0, 0},  {3, 0, false, -0.41f, 0},
    {5, 39, false, 0, 0},   {5, 'D', true, 0, 0},   {5, 266, false, 0, 0},  {5, 0, false, 0.41f, 0},
    {8, 40, false, 0, 0},   {8, 'S', true, 0, 0},   {8, 267, false, 0, 0},  {8, 0, false, 0, 0.41f},
    {10, 'Z', true, 0, 0},  {10, 'J', true, 0, 0},  {10, 32, false, 0, 0},  {10, 13, false, 0, 0},
    {10, 256, false, 0, 0}, {11, 'X', true, 0, 0},  {11, 'K', true, 0, 0},  {11, 17, false, 0, 0},
    {11, 257, false, 0, 0}, {12, 'C', true, 0, 0},  {12, 'L', true, 0, 0},  {12, 16, false, 0, 0},
    {12, 258, false, 0, 0}, {13, 'V', true, 0, 0},  {13, 'I', true, 0, 0},  {13, 259, false, 0, 0},
    {99, 27, false, 0, 0},  {99, 46, false, 0, 0},  {99, 8, false, 0, 0},   {99, 263, false, 0, 0},
};

const int kLogicalKeys[] = {0, 3, 5, 8, 10, 11, 12, 13, 99};

TEST_F(ControlsTest, LogicalKeyTableInBothICadeModes) {
  for (int iCade : {0, 1}) {
    game->m_iCade(iCade);
    for (const KeyCase& c : kKeyCases) {
      std::string what = "key " + std::to_string(c.logicalKey) + " code " + std::to_string(c.code) +
                         " stick " + std::to_string(c.stickX) + "," + std::to_string(c.stickY) +
                         " iCade " + std::to_string(iCade);
      if (c.code) {
        driver.KeyDown(c.code);
      } else {
        driver.Joystick(c.stickX, c.stickY);
        driver.Update();
      }
      for (int key : kLogicalKeys) {
        int expected = key == c.logicalKey && !(iCade && c.letter) ? 1 : 0;
        EXPECT_EQ(game->m_PlayKey(key), expected) << what << " asking " << key;
      }
      if (c.code) {
        driver.KeyUp(c.code);
      } else {
        driver.Joystick(0, 0);
        driver.Update();
      }
    }
  }
}

TEST_F(ControlsTest, StickNeedsMoreThanTheDeadZone) {
  driver.Joystick(-0.4f, 0.4f);
  driver.Update();
  EXPECT_EQ(game->m_PlayKey(3), 0);
  EXPECT_EQ(game->m_PlayKey(8), 0);
}

TEST_F(ControlsTest, KeysWithoutInputsAreAlwaysUp) {
  for (int k = 0; k < 20; ++k) game->f_padKeys[k] = 2;
  for (int key : {1, 2, 4, 6, 7, 9, 14, 15, 16, 17, 18, 19, 98, 100}) EXPECT_EQ(game->m_PlayKey(key), 0) << key;
  for (int key : {0, 3, 5, 8, 10, 11, 12, 13, 99}) EXPECT_EQ(game->m_PlayKey(key), 1) << key;
}

TEST_F(ControlsTest, ICadeLettersHoldAndReleaseLogicalKeys) {
  struct Letters {
    char press, release;
    int entry;        // f_padKeys entry
    int logicalKey;   // the key that reads it; -1 none
  };
  const Letters table[] = {
      {'W', 'E', 0, 0},   {'X', 'Z', 8, 8},   {'A', 'Q', 3, 3},   {'D', 'C', 5, 5},
      {'Y', 'T', 13, 13}, {'U', 'F', 14, -1}, {'I', 'M', 15, -1}, {'O', 'G', 16, 99},
      {'H', 'R', 10, 10}, {'J', 'N', 11, 11}, {'K', 'P', 12, 12}, {'L', 'V', 17, 99},
  };
  game->m_iCade(1);
  for (const Letters& l : table) {
    for (int lower : {0, 1}) {
      std::string what = std::string(1, l.press) + (lower ? " lower case" : " upper case");
      driver.Char(lower ? l.press - 'A' + 'a' : l.press);
      driver.Update();
      EXPECT_EQ(game->f_padKeys[l.entry], 2) << what;
      if (l.logicalKey >= 0) {
        EXPECT_EQ(game->m_PlayKey(l.logicalKey), 1) << what;
      }
      if (l.entry == 14) {
        EXPECT_EQ(game->m_PlayKey(14), 0) << what;
      }
      driver.Char(lower ? l.release - 'A' + 'a' : l.release);
      driver.Update();
      EXPECT_EQ(game->f_padKeys[l.entry], 0) << what;
      if (l.logicalKey >= 0) {
        EXPECT_EQ(game->m_PlayKey(l.logicalKey), 0) << what;
      }
    }
  }
}

TEST_F(ControlsTest, ICadeWKeyMovesOnlyThroughItsCharacter) {
  game->m_iCade(1);
  driver.KeyDown('W');
  EXPECT_EQ(game->m_PlayKey(0), 0);  // the key itself is not read in iCade mode
  driver.Char('w');
  driver.Update();
  EXPECT_EQ(game->m_PlayKey(0), 1);
}

TEST_F(ControlsTest, UnknownCharactersAndOtherModesChangeNothing) {
  game->m_iCade(1);
  for (int c : {int('B'), int('b'), int('1'), int(' '), 0x263a}) driver.Char(c);
  driver.Update();
  for (int k = 0; k < 20; ++k) EXPECT_EQ(game->f_padKeys[k], 0) << k;

  // Letters are decoded only in iCade mode.
  game->m_iCade(0);
  driver.Char('W');
  driver.Update();
  EXPECT_EQ(game->f_padKeys[0], 0);
}

TEST_F(ControlsTest, SwitchingICadeOnDropsEarlierCharactersAndOffClearsHeldKeys) {
  driver.Char('W');
  game->m_iCade(1);
  EXPECT_EQ(rt_ZAP_iCadeControls, 1);
  driver.Update();
  EXPECT_EQ(game->f_padKeys[0], 0);

  driver.Char('A');
  driver.Char('H');
  driver.Update();
  EXPECT_EQ(game->f_padKeys[3], 2);
  EXPECT_EQ(game->f_padKeys[10], 2);
  game->m_iCade(7);  // neither on nor off: nothing
  EXPECT_EQ(rt_ZAP_iCadeControls, 1);
  EXPECT_EQ(game->f_padKeys[3], 2);
  game->m_iCade(0);
  EXPECT_EQ(rt_ZAP_iCadeControls, 0);
  for (int k = 0; k < 20; ++k) EXPECT_EQ(game->f_padKeys[k], 0) << k;
  EXPECT_EQ(game->f_i, 20);
}

// Slot 97 at level 2: 64 x 64 pixel frames, 32 x 32 logical at size 1.
TEST_F(ControlsTest, ButtonHitsOnlyStrictlyInsideWhileThePointerIsDown) {
  struct Case {
    int mouseX, mouseY;
    bool down;
    float size;
    int hit;
  };
  const Case cases[] = {
      {100, 100, true, 1, 1}, {115, 100, true, 1, 1}, {116, 100, true, 1, 0}, {85, 100, true, 1, 1},
      {84, 100, true, 1, 0},  {100, 84, true, 1, 0},  {100, 115, true, 1, 1}, {100, 116, true, 1, 0},
      {100, 100, false, 1, 0}, {130, 100, true, 2, 1}, {130, 100, true, 1, 0},
  };
  for (const Case& c : cases) {
    std::string what = std::to_string(c.mouseX) + "," + std::to_string(c.mouseY) + (c.down ? " down" : " up") +
                       " size " + std::to_string(c.size);
    driver.MouseMove(c.mouseX, c.mouseY);
    if (c.down) driver.MouseDown();
    driver.Update();
    game->m_CLS2D(-3717, 0, 0, 0);
    game->m_SetSize(c.size);
    EXPECT_EQ(game->m_Button(97, 100, 100, 3), c.hit) << what;
    EXPECT_EQ(game->f_buttonHit, c.hit) << what;
    EXPECT_EQ(game->f_i, 10) << what;
    // The button is drawn either way.
    EXPECT_EQ(game->f_drawCount, 15) << what;
    EXPECT_EQ(game->f_drawList[0], 97) << what;
    EXPECT_EQ(game->f_drawList[6], 3) << what;
    driver.MouseUp();
    driver.Update();
  }
}

TEST_F(ControlsTest, ButtonKeepsReportingWhileHeld) {
  driver.MouseMove(100, 100);
  driver.MouseDown();
  for (int i = 0; i < 3; ++i) {
    driver.Update();
    EXPECT_EQ(game->m_Button(97, 100, 100, 0), 1) << i;
  }
}

}  // namespace
