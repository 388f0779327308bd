// Pointer sampling and the two latches of every update: mouse position in logical
// pixels, a fresh press without movement, touches at kZapNone while up, and latches that
// clear only once nothing is pressed.
#include <gtest/gtest.h>

#include "devices/input.h"
#include "support/game_driver.h"
#include "support/temp_working_dir.h"

namespace {


class PointerTest : public ::testing::Test {
 protected:
  TempWorkingDir dir;
  GameDriver driver{1280, 960};  // scale 2: window pixels are twice the logical ones
  rt_ZAP_MyApp* game() { return driver.game; }

  void SetUp() override {
    driver.Create();
    driver.FinishLoading();
  }
};

TEST_F(PointerTest, MousePositionIsLogicalAndRemembersThePreviousOne) {
  driver.MouseMove(200, 101);
  driver.Update();
  EXPECT_EQ(game()->f_mouseX, 100);
  EXPECT_EQ(game()->f_mouseY, 50);  // 50.5 truncated
  driver.MouseMove(300, 40);
  driver.Update();
  EXPECT_EQ(game()->f_mouseX, 150);
  EXPECT_EQ(game()->f_mouseY, 20);
  EXPECT_EQ(game()->f_prevMouseX, 100);
  EXPECT_EQ(game()->f_prevMouseY, 50);
}

TEST_F(PointerTest, FreshPressHasNoMovementAndAHeldOneDoes) {
  driver.MouseMove(100, 100);
  driver.Update();
  driver.MouseMove(300, 200);
  driver.MouseDown();
  driver.Update();
  EXPECT_EQ(game()->f_mouseX, 150);
  EXPECT_EQ(game()->f_prevMouseX, 150);  // the update the button goes down
  EXPECT_EQ(game()->f_prevMouseY, 100);
  EXPECT_EQ(game()->f_pointerDown, 1);
  EXPECT_EQ(game()->f_pointerHit, 1);

  driver.MouseMove(400, 300);
  driver.Update();
  EXPECT_EQ(game()->f_mouseX, 200);
  EXPECT_EQ(game()->f_prevMouseX, 150);  // held since the previous update
  EXPECT_EQ(game()->f_prevMouseY, 100);
  EXPECT_EQ(game()->f_pointerDown, 1);
  EXPECT_EQ(game()->f_pointerHit, 0);  // no new press
  EXPECT_EQ(game()->f_mouseWasDown, 1);
}

TEST_F(PointerTest, TouchZeroFollowsTheLeftButtonAndOtherTouchesStayUp) {
  driver.MouseMove(200, 150);
  driver.MouseDown();
  driver.Update();
  EXPECT_EQ(game()->f_touchDown[0], 1);
  EXPECT_EQ(game()->f_touchX[0], 100);
  EXPECT_EQ(game()->f_touchY[0], 75);
  for (int i = 1; i < 10; ++i) {
    EXPECT_EQ(game()->f_touchDown[i], 0) << i;
    EXPECT_EQ(game()->f_touchX[i], kZapNone) << i;
    EXPECT_EQ(game()->f_touchY[i], kZapNone) << i;
  }

  driver.MouseUp();
  driver.Update();
  EXPECT_EQ(game()->f_pointerDown, 0);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(game()->f_touchX[i], kZapNone) << i;
    EXPECT_EQ(game()->f_touchY[i], kZapNone) << i;
  }
}

TEST_F(PointerTest, PointerLatchHoldsWhileThePointerIsDown) {
  driver.MouseDown();
  driver.Update();
  game()->f_pointerLatch = 1;
  driver.Update();
  EXPECT_EQ(game()->f_pointerLatch, 1);
  driver.MouseUp();
  driver.Update();
  EXPECT_EQ(game()->f_pointerLatch, 0);
}

TEST_F(PointerTest, KeyLatchHoldsWhileAnyLogicalKeyIsDown) {
  struct Case {
    const char* what;
    int keyCode;  // 0 = none; the pad entry is used instead
    int padEntry;
  };
  const Case cases[] = {
      {"W drives", 'W', -1},
      {"space throws", 32, -1},
      {"escape is back", 27, -1},
      {"joystick button 7 is back", kKeyCodeJoy0 + 7, -1},
      {"iCade O holds its entry, read by back", 0, kPlayKeyCabinetO},
      {"iCade U holds its entry, which no key reads", 0, kPlayKeyCabinetU},
  };
  for (const Case& c : cases) {
    game()->f_keyLatch = 1;
    if (c.keyCode) driver.KeyDown(c.keyCode);
    if (c.padEntry >= 0) game()->f_padKeys[c.padEntry] = kPadHeld;
    driver.Update();
    bool held = c.padEntry != kPlayKeyCabinetU;
    EXPECT_EQ(game()->f_keyLatch, held ? 1 : 0) << c.what;
    if (c.keyCode) driver.KeyUp(c.keyCode);
    if (c.padEntry >= 0) game()->f_padKeys[c.padEntry] = 0;
    driver.Update();
    EXPECT_EQ(game()->f_keyLatch, 0) << c.what;
  }
}

TEST_F(PointerTest, BackKeyClosesTheCreditsBoxAndUsesUpThePress) {
  game()->f_creditsOpen = 1;
  driver.KeyDown(kKeyEscape);
  driver.Update();
  EXPECT_EQ(game()->f_creditsOpen, 0);
  EXPECT_EQ(game()->f_keyLatch, 1);
  EXPECT_EQ(game()->f_pointerLatch, 1);

  // A press already used elsewhere does not close it.
  driver.KeyUp(kKeyEscape);
  driver.Update();
  game()->f_creditsOpen = 1;
  game()->f_keyLatch = 1;
  driver.KeyDown(kKeyEscape);
  driver.Update();
  EXPECT_EQ(game()->f_creditsOpen, 1);

  // Nor does the back key outside the title menu.
  driver.KeyUp(kKeyEscape);
  driver.Update();
  game()->f_mode = kModePlaying;
  driver.KeyDown(kKeyEscape);
  driver.Update();
  EXPECT_EQ(game()->f_creditsOpen, 1);
}

}  // namespace
