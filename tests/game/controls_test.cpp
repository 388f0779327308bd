// Logical keys from keyboard, joystick 0 and iCade letters, in both iCade modes; the
// iCade letter decoding and mode switch; and the hit rules of screen buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/input.h"
#include "created_game_fixture.h"
#include "game/globals.h"

namespace {

// Each test gets a created game whose loading the driver has already finished.
class ControlsTest : public CreatedGameTest {
 protected:
  void SetUp() override {
    CreatedGameTest::SetUp();
    // This runs after the base SetUp, so `game` is set and created before loading is finished.
    driver.FinishLoading();
  }
};

// One row of the key table: the logical key that one input should hold. A nonzero code means the
// key is pressed; zero means the stick is moved to (stickX, stickY).
struct KeyCase {
  int logicalKey;
  int code;     // a key code, or 0 for the stick
  // Letter rows must read 0 in iCade mode, where letters are decoded as iCade characters instead
  // of read as keys.
  bool letter;  // left out in iCade mode
  float stickX, stickY;
};

// Joystick 0 buttons are key codes offset from kKeyCodeJoy0, so Joy(9) is kKeyCodeJoy0 + 9.
constexpr int Joy(int button) { return kKeyCodeJoy0 + button; }

// Stick rows push 0.41, just past the 0.4 that StickNeedsMoreThanTheDeadZone shows reads as
// nothing. A sign picks the direction, with negative y as up.
const KeyCase kKeyCases[] = {
    {kPlayKeyUp, kKeyUp, false, 0, 0},
    {kPlayKeyUp, 'W', true, 0, 0},
    {kPlayKeyUp, Joy(9), false, 0, 0},
    {kPlayKeyUp, 0, false, 0, -0.41f},
    {kPlayKeyLeft, kKeyLeft, false, 0, 0},
    {kPlayKeyLeft, 'A', true, 0, 0},
    {kPlayKeyLeft, Joy(8), false, 0, 0},
    {kPlayKeyLeft, 0, false, -0.41f, 0},
    {kPlayKeyRight, kKeyRight, false, 0, 0},
    {kPlayKeyRight, 'D', true, 0, 0},
    {kPlayKeyRight, Joy(10), false, 0, 0},
    {kPlayKeyRight, 0, false, 0.41f, 0},
    {kPlayKeyDown, kKeyDown, false, 0, 0},
    {kPlayKeyDown, 'S', true, 0, 0},
    {kPlayKeyDown, Joy(11), false, 0, 0},
    {kPlayKeyDown, 0, false, 0, 0.41f},
    {kPlayKeyFire, 'Z', true, 0, 0},
    {kPlayKeyFire, 'J', true, 0, 0},
    {kPlayKeyFire, kKeySpace, false, 0, 0},
    {kPlayKeyFire, kKeyEnter, false, 0, 0},
    {kPlayKeyFire, Joy(0), false, 0, 0},
    {kPlayKeyAction2, 'X', true, 0, 0},
    {kPlayKeyAction2, 'K', true, 0, 0},
    {kPlayKeyAction2, kKeyControl, false, 0, 0},
    {kPlayKeyAction2, Joy(1), false, 0, 0},
    {kPlayKeyAction3, 'C', true, 0, 0},
    {kPlayKeyAction3, 'L', true, 0, 0},
    {kPlayKeyAction3, kKeyShift, false, 0, 0},
    {kPlayKeyAction3, Joy(2), false, 0, 0},
    {kPlayKeyAction4, 'V', true, 0, 0},
    {kPlayKeyAction4, 'I', true, 0, 0},
    {kPlayKeyAction4, Joy(3), false, 0, 0},
    {kPlayKeyBack, kKeyEscape, false, 0, 0},
    {kPlayKeyBack, kKeyDelete, false, 0, 0},
    {kPlayKeyBack, kKeyBackspace, false, 0, 0},
    {kPlayKeyBack, Joy(7), false, 0, 0},
};

// The nine logical keys asked after each input. The held one must read 1 and the other eight 0, so
// a row also proves that the input holds no other key.
const int kLogicalKeys[] = {kPlayKeyUp,      kPlayKeyLeft,    kPlayKeyRight,   kPlayKeyDown, kPlayKeyFire,
                            kPlayKeyAction2, kPlayKeyAction3, kPlayKeyAction4, kPlayKeyBack};

TEST_F(ControlsTest, LogicalKeyTableInBothICadeModes) {
  // The whole table runs once with iCade off and once with it on.
  for (int iCade : {0, 1}) {
    game->m_iCade(iCade);
    for (const KeyCase& c : kKeyCases) {
      std::string what = "key " + std::to_string(c.logicalKey) + " code " + std::to_string(c.code) +
                         " stick " + std::to_string(c.stickX) + "," + std::to_string(c.stickY) +
                         " iCade " + std::to_string(iCade);
      // A key is expected to read as held straight after KeyDown, with no Update. The stick rows
      // go through Update before they are read.
      if (c.code) {
        driver.KeyDown(c.code);
      } else {
        driver.Joystick(c.stickX, c.stickY);
        driver.Update();
      }
      for (int key : kLogicalKeys) {
        // For example, the 'W' row expects 1 only for kPlayKeyUp when iCade is 0, and 0 for every
        // key, kPlayKeyUp included, when iCade is 1.
        int expected = key == c.logicalKey && !(iCade && c.letter) ? 1 : 0;
        EXPECT_EQ(game->m_PlayKey(key), expected) << what << " asking " << key;
      }
      // Both branches end in an Update so that the next row starts with nothing held. Without it
      // the previous input would still count and fail the next row's zero checks.
      if (c.code) {
        driver.KeyUp(c.code);
        driver.Update();  // a released key still reads as pressed until an update ends
      } else {
        driver.Joystick(0, 0);
        driver.Update();
      }
    }
  }
}

// Remapped actions reach the game through the same logical keys: the new inputs work,
// the old ones no longer do, and the stick stays with the driving keys whatever the
// player bound. A letter bound to an action is still left out in iCade mode.
TEST_F(ControlsTest, RemappedBindingsAnswerTheLogicalKeys) {
  // Only the assigned slots move away from the defaults; every other binding, such as K for action
  // 2 and pad button 0 for fire, stays as it was.
  KeyBindings b = DefaultKeyBindings();
  b = AssignKey(b, kActionFire, kFirstKey, 'F');
  b = AssignKey(b, kActionFire, kSecondKey, kKeyPageDown);  // Z, J and Enter let go
  b = AssignKey(b, kActionLeft, kFirstKey, 'X');            // an action-2 key by default
  // Pause is read through kPlayKeyBack, so pad button 5 now answers it and the default Joy(7) no
  // longer does.
  b = AssignPadButton(b, kActionPause, 5);
  // The bindings take effect once stored on the game; the test reads them back only through
  // m_PlayKey.
  game->f_keyBindings = b;
  struct Case {
    int code;         // a key code, or 0 for the stick pushed left
    int logicalKey;   // the key it now holds; -1 none
    bool letter;
  };
  // X now holds left instead of action 2, and the left arrow key holds nothing. The stick pushed
  // left still holds left, and Space, Z and Enter no longer fire.
  const Case cases[] = {
      {'F', kPlayKeyFire, true},         {kKeyPageDown, kPlayKeyFire, false}, {kKeySpace, -1, false},
      {'Z', -1, true},                   {kKeyEnter, -1, false},              {'X', kPlayKeyLeft, true},
      {kKeyLeft, -1, false},             {Joy(5), kPlayKeyBack, false},       {Joy(7), -1, false},
      {0, kPlayKeyLeft, false},          {'K', kPlayKeyAction2, true},        {Joy(0), kPlayKeyFire, false},
  };
  for (int iCade : {0, 1}) {
    game->m_iCade(iCade);
    for (const Case& c : cases) {
      const std::string what = "code " + std::to_string(c.code) + " iCade " + std::to_string(iCade);
      if (c.code) {
        driver.KeyDown(c.code);
      } else {
        // -0.5 is past the dead zone on the left.
        driver.Joystick(-0.5f, 0);
        driver.Update();
      }
      for (int key : kLogicalKeys) {
        const int expected = key == c.logicalKey && !(iCade && c.letter) ? 1 : 0;
        EXPECT_EQ(game->m_PlayKey(key), expected) << what << " asking " << key;
      }
      // As in the table test, an Update follows the release so the next case starts with nothing
      // held.
      if (c.code) driver.KeyUp(c.code); else driver.Joystick(0, 0);
      driver.Update();
    }
  }
}

// 0.4 on both axes reads as nothing, while the 0.41 in the key table does.
TEST_F(ControlsTest, StickNeedsMoreThanTheDeadZone) {
  driver.Joystick(-0.4f, 0.4f);
  driver.Update();
  EXPECT_EQ(game->m_PlayKey(kPlayKeyLeft), 0);
  EXPECT_EQ(game->m_PlayKey(kPlayKeyDown), 0);
}

TEST_F(ControlsTest, KeysWithoutInputsAreAlwaysUp) {
  // Every pad entry is set to held, so any number that no key row maps must still read 0.
  for (int k = 0; k < kPadKeys; ++k) game->f_padKeys[k] = kPadHeld;
  // Numbers no key row answers, the cabinet-only entries among them.
  for (int key : {1, 2, 4, 6, 7, 9, kPlayKeyCabinetU, kPlayKeyCabinetI, kPlayKeyCabinetO, kPlayKeyCabinetL, 18, 19, 98, 100}) {
    EXPECT_EQ(game->m_PlayKey(key), 0) << key;
  }
  // The nine logical keys read 1 from held pad entries alone, with no keyboard or stick input.
  for (int key : kLogicalKeys) EXPECT_EQ(game->m_PlayKey(key), 1) << key;
}

TEST_F(ControlsTest, ICadeLettersHoldAndReleaseLogicalKeys) {
  // Each iCade button has a press letter that holds its f_padKeys entry and a release letter that
  // clears it.
  struct Letters {
    char press, release;
    int entry;        // f_padKeys entry
    int logicalKey;   // the key that reads it; -1 none
  };
  const Letters table[] = {
      {'W', 'E', kPlayKeyUp, kPlayKeyUp},
      {'X', 'Z', kPlayKeyDown, kPlayKeyDown},
      {'A', 'Q', kPlayKeyLeft, kPlayKeyLeft},
      {'D', 'C', kPlayKeyRight, kPlayKeyRight},
      {'Y', 'T', kPlayKeyAction4, kPlayKeyAction4},
      {'U', 'F', kPlayKeyCabinetU, -1},
      {'I', 'M', kPlayKeyCabinetI, -1},
      {'O', 'G', kPlayKeyCabinetO, kPlayKeyBack},
      {'H', 'R', kPlayKeyFire, kPlayKeyFire},
      {'J', 'N', kPlayKeyAction2, kPlayKeyAction2},
      {'K', 'P', kPlayKeyAction3, kPlayKeyAction3},
      {'L', 'V', kPlayKeyCabinetL, kPlayKeyBack},
  };
  game->m_iCade(1);
  for (const Letters& l : table) {
    for (int lower : {0, 1}) {
      std::string what = std::string(1, l.press) + (lower ? " lower case" : " upper case");
      // Lower case is made by shifting the letter, so 'W' - 'A' + 'a' gives 'w'. Both cases must
      // decode alike.
      driver.Char(lower ? l.press - 'A' + 'a' : l.press);
      driver.Update();
      EXPECT_EQ(game->f_padKeys[l.entry], kPadHeld) << what;
      if (l.logicalKey >= 0) {
        EXPECT_EQ(game->m_PlayKey(l.logicalKey), 1) << what;
      }
      // Holding the U entry still leaves m_PlayKey(kPlayKeyCabinetU) at 0.
      if (l.entry == kPlayKeyCabinetU) {
        EXPECT_EQ(game->m_PlayKey(kPlayKeyCabinetU), 0) << what;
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
  EXPECT_EQ(game->m_PlayKey(kPlayKeyUp), 0);  // the key itself is not read in iCade mode
  driver.Char('w');
  driver.Update();
  EXPECT_EQ(game->m_PlayKey(kPlayKeyUp), 1);
}

TEST_F(ControlsTest, UnknownCharactersAndOtherModesChangeNothing) {
  game->m_iCade(1);
  // None of these characters is in the letter table, whether ASCII or not, so no pad entry may
  // change.
  for (int c : {int('B'), int('b'), int('1'), int(' '), 0x263a}) driver.Char(c);
  driver.Update();
  for (int k = 0; k < kPadKeys; ++k) EXPECT_EQ(game->f_padKeys[k], 0) << k;

  // Letters are decoded only in iCade mode.
  game->m_iCade(0);
  // With iCade off, even a table letter sets no pad entry.
  driver.Char('W');
  driver.Update();
  EXPECT_EQ(game->f_padKeys[kPlayKeyUp], 0);
}

TEST_F(ControlsTest, SwitchingICadeOnDropsEarlierCharactersAndOffClearsHeldKeys) {
  // The character is queued before iCade is switched on, and the Update after the switch does not
  // decode it.
  driver.Char('W');
  game->m_iCade(1);
  EXPECT_EQ(rt_ZAP_iCadeControls, 1);
  driver.Update();
  EXPECT_EQ(game->f_padKeys[kPlayKeyUp], 0);

  driver.Char('A');
  driver.Char('H');
  driver.Update();
  EXPECT_EQ(game->f_padKeys[kPlayKeyLeft], kPadHeld);
  EXPECT_EQ(game->f_padKeys[kPlayKeyFire], kPadHeld);
  // Any value other than 0 or 1 leaves both the mode and the held entries unchanged.
  game->m_iCade(7);  // neither on nor off: nothing
  EXPECT_EQ(rt_ZAP_iCadeControls, 1);
  EXPECT_EQ(game->f_padKeys[kPlayKeyLeft], kPadHeld);
  // Switching off clears every held entry at once, without an Update.
  game->m_iCade(0);
  EXPECT_EQ(rt_ZAP_iCadeControls, 0);
  for (int k = 0; k < kPadKeys; ++k) EXPECT_EQ(game->f_padKeys[k], 0) << k;
}

// The icons slot at level 2: 64 x 64 pixel frames, 32 x 32 logical at size 1.
TEST_F(ControlsTest, ButtonHitsOnlyStrictlyInsideWhileThePointerIsDown) {
  // The button is centred at (100, 100) and is 32 logical pixels wide at size 1, so its half width
  // is 16. It hits only strictly inside: x 115 and 85 hit, 116 and 84 miss, and the same holds on
  // y. At size 2 the half width is 32, so x 130 hits.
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
    // CLS2D with kZapNone empties the draw list and resets the draw state, so the button's record
    // is the only one. Size is set after this because the reset would undo it.
    game->m_CLS2D(kZapNone, 0, 0, 0);
    game->m_SetSize(c.size);
    EXPECT_EQ(game->m_Button(kImageIcons, 100, 100, 3), c.hit) << what;
    EXPECT_EQ(game->f_buttonHit, c.hit) << what;
    // The button is drawn either way.
    EXPECT_EQ(game->f_drawCount, kRecordFloats) << what;
    EXPECT_EQ(game->f_drawList[kRecordKind], kImageIcons) << what;
    EXPECT_EQ(game->f_drawList[kRecordFrame], 3) << what;
    // The pointer is released and updated so each case starts with it up.
    driver.MouseUp();
    driver.Update();
  }
}

// The hit is reported on every update while the pointer stays down, not only on the update when
// the press starts.
TEST_F(ControlsTest, ButtonKeepsReportingWhileHeld) {
  driver.MouseMove(100, 100);
  driver.MouseDown();
  for (int i = 0; i < 3; ++i) {
    driver.Update();
    EXPECT_EQ(game->m_Button(kImageIcons, 100, 100, 0), 1) << i;
  }
}

}  // namespace
