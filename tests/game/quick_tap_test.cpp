// Quick taps: a key pressed and released between two updates (an automation tool, a
// remote desktop, a slow frame) acts exactly once in the next update, like a press held
// across it; a held key still acts once; and a latch held by one press never swallows
// the next one. Keyboard, joystick buttons and iCade letters alike.
#include <gtest/gtest.h>

#include "devices/input.h"
#include "play_fixture.h"

using namespace play;

namespace {

constexpr int Joy(int button) { return kKeyCodeJoy0 + button; }

class QuickTapTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    LandPlayer(320, 240, 90);
    Tank(kPlayer)[kTankBags] = 5;
  }
  void Tap(int code) {
    driver.KeyDown(code);
    driver.KeyUp(code);
  }
  int Thrown() { return 5 - static_cast<int>(Tank(kPlayer)[kTankBags]); }
};

TEST_F(QuickTapTest, ATapBetweenTwoUpdatesReadsAsPressedButNotHeld) {
  Tap(kKeySpace);
  EXPECT_EQ(game->m_PlayKey(kPlayKeyFire), 1);
  EXPECT_EQ(game->m_PlayKeyHeld(kPlayKeyFire), 0);
  driver.Frame();  // the update ends: the tap is spent
  EXPECT_EQ(game->m_PlayKey(kPlayKeyFire), 0);
}

TEST_F(QuickTapTest, EachFireInputTappedThrowsExactlyOneBag) {
  for (int code : {kKeySpace, kKeyEnter, int('Z'), int('J'), Joy(0)}) {
    SCOPED_TRACE(code);
    const int before = Thrown();
    Tap(code);
    driver.Frame();
    EXPECT_EQ(Thrown(), before + 1);
    for (int i = 0; i < 3; ++i) driver.Frame();
    EXPECT_EQ(Thrown(), before + 1);
    EXPECT_EQ(game->f_keyLatch, 0);  // free again for the next press
  }
}

TEST_F(QuickTapTest, PressesBetweenTwoUpdatesActOnceWhateverTheirNumberOrEnd) {
  struct Case {
    const char* what;
    int taps;        // press-release pairs before the update
    bool holdAfter;  // a last press stays down across the update and after it
  } cases[] = {{"two taps", 2, false}, {"tap then hold", 1, true}, {"hold", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = Thrown();
    for (int t = 0; t < c.taps; ++t) Tap(kKeySpace);
    if (c.holdAfter) driver.KeyDown(kKeySpace);
    for (int i = 0; i < 5; ++i) driver.Frame();
    EXPECT_EQ(Thrown(), before + 1);
    driver.KeyUp(kKeySpace);
    driver.Frame();
    EXPECT_EQ(game->f_keyLatch, 0);
  }
}

// The latch of a throw with a held key must not swallow a tap that follows its release
// within one update.
TEST_F(QuickTapTest, ReleaseAndTapWithinOneUpdateThrowsAgain) {
  driver.KeyDown(kKeySpace);
  driver.Frame();
  driver.Frame();
  ASSERT_EQ(Thrown(), 1);
  ASSERT_EQ(game->f_keyLatch, 2);
  driver.KeyUp(kKeySpace);
  Tap(kKeySpace);
  driver.Frame();
  EXPECT_EQ(Thrown(), 2);
}

TEST_F(QuickTapTest, ATappedDirectionStepsOnce) {
  Tap(kKeyUp);
  driver.Frame();
  EXPECT_FLOAT_EQ(Tank(kPlayer)[kTankX], 321);
  driver.Frame();
  EXPECT_FLOAT_EQ(Tank(kPlayer)[kTankX], 321);
}

TEST_F(QuickTapTest, ATappedEscapePausesAndTheSameTapDoesNotResume) {
  Tap(kKeyEscape);
  driver.Frame();
  EXPECT_EQ(game->f_paused, 1);
  for (int i = 0; i < 30; ++i) driver.Frame();
  EXPECT_EQ(game->f_paused, 1);
}

// iCade letters for a press and its release typed in one update: the key reads as
// pressed for one update, and is not held.
TEST_F(QuickTapTest, AnICadePressAndReleaseInOneUpdateThrowsOnce) {
  game->m_iCade(1);
  driver.Char('h');
  driver.Char('r');
  driver.Frame();  // the letters are decoded at the end of this update
  EXPECT_EQ(game->f_padKeys[kPlayKeyFire], kPadTapped);
  EXPECT_EQ(game->m_PlayKey(kPlayKeyFire), 1);
  EXPECT_EQ(game->m_PlayKeyHeld(kPlayKeyFire), 0);
  driver.Frame();
  EXPECT_EQ(Thrown(), 1);
  EXPECT_EQ(game->f_padKeys[kPlayKeyFire], 0);
  for (int i = 0; i < 3; ++i) driver.Frame();
  EXPECT_EQ(Thrown(), 1);

  // A press letter alone holds the key until its release letter, and throws once.
  driver.Char('H');
  for (int i = 0; i < 4; ++i) driver.Frame();
  EXPECT_EQ(game->f_padKeys[kPlayKeyFire], kPadHeld);
  EXPECT_EQ(Thrown(), 2);
  driver.Char('R');
  driver.Frame();
  EXPECT_EQ(game->f_padKeys[kPlayKeyFire], 0);
}

}  // namespace
