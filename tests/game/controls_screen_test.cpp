// The controls screen on the title menu's game: how it opens (gear, Tab, the pad's Back
// button), remapping by keys, pointer and pad, Esc cancelling a wait, the defaults,
// what is saved and read back by the next run, the player's key names on the screen
// and in the title menu's controls line, and its layout at every window shape.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "devices/input.h"
#include "game/controls_file.h"
#include "game/controls_screen_layout.h"
#include "host/controls_store.h"
#include "menu_fixture.h"
#include "platform/gamepad_layout.h"
#include "platform/key_layout_names.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Azerty(int libraryKey) {
  // GLFW's W, A and Z places, as an AZERTY layout prints them.
  switch (libraryKey) {
    case 87: return "z";
    case 65: return "q";
    case 90: return "w";
    default: return "";
  }
}

class ControlsScreenTest : public MenuTest {
 protected:
  void TearDown() override { SetKeyLayoutNameSource(nullptr); }

  ControlsScreen& Screen() { return game()->f_controlsScreen; }
  KeyBindings& Bindings() { return game()->f_keyBindings; }

  // One update with the key down, then one with it up.
  void Tap(int code) {
    driver->KeyDown(code);
    driver->Frame();
    driver->KeyUp(code);
    driver->Frame();
  }
  void OpenByTab() {
    Tap(kKeyTab);
    ASSERT_TRUE(Screen().open);
    Forget();
  }
  // From the first place, down to the action's row and right to the column.
  void MoveTo(int row, int column) {
    for (int r = 0; r < row; ++r) Tap(kKeyDown);
    for (int c = 0; c < column; ++c) Tap(kKeyRight);
    ASSERT_EQ(Screen().row, row);
    ASSERT_EQ(Screen().column, column);
  }
  std::string Saved() { return ReadFile(dir.path() + "/" + kControlsFileName); }
  // Whether any text written since the last Forget() holds `part`.
  bool Said(const std::string& part) {
    for (const MenuGame::TextCall& t : game()->texts) {
      if (t.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  bool Shows(const std::string& text) {
    for (const MenuGame::TextCall& t : game()->texts) {
      if (t.text == text) return true;
    }
    return false;
  }
};

TEST_F(ControlsScreenTest, GearTabAndThePadsBackButtonOpenIt) {
  const struct {
    const char* what;
    int code;  // 0: the gear, by pointer
  } openers[] = {{"gear", 0}, {"Tab", kKeyTab}, {"pad Back", kKeyCodeJoy0 + kPadButtonBack}};
  for (const auto& o : openers) {
    Start(640, 480);
    if (o.code == 0) {
      const int gear = FindImage(kImageIcons, kControlsFrame);
      ASSERT_GE(gear, 0);
      Click(Field(gear, kRecordX), Field(gear, kRecordY));
    } else {
      Tap(o.code);
    }
    EXPECT_TRUE(Screen().open) << o.what;
    EXPECT_EQ(game()->f_mode, kModeMenu) << o.what;  // no game started
    ASSERT_GE(game()->sounds.size(), 1u) << o.what;
    EXPECT_EQ(game()->sounds[0].id, kSoundConfirm) << o.what;
    // Drawn instead of the menu.
    EXPECT_TRUE(Wrote("Controls")) << o.what;
    EXPECT_LT(FindImage(kImageButtons, 1), 0) << o.what;
  }
}

TEST_F(ControlsScreenTest, ATabBoundToAnActionIsThatActionsAlone) {
  Bindings() = AssignKey(Bindings(), kActionFire, kFirstKey, kKeyTab);
  driver->KeyDown(kKeyTab);
  driver->Frame();
  EXPECT_FALSE(Screen().open);
  EXPECT_EQ(game()->f_mode, kModeStarting);
}

TEST_F(ControlsScreenTest, RemappedFireKeyIsSavedWorksAndTheOldOneNoLongerDoes) {
  OpenByTab();
  MoveTo(kActionFire, kColumnFirstKey);
  driver->KeyDown(kKeySpace);  // fire: wait for the new key
  driver->Frame();
  EXPECT_TRUE(Screen().waiting);
  EXPECT_TRUE(Shows("press"));
  driver->Frame();  // Space still held: not the new key
  EXPECT_TRUE(Screen().waiting);
  driver->KeyUp(kKeySpace);
  driver->Frame();
  Tap('F');
  EXPECT_FALSE(Screen().waiting);
  EXPECT_EQ(Bindings().actions[kActionFire].keys[0], 'F');
  EXPECT_EQ(Bindings().ActionOfKey(kKeySpace), -1);
  EXPECT_NE(Saved().find("fire = F, Z, J, Enter, pad A\n"), std::string::npos) << Saved();
  EXPECT_TRUE(Shows("F"));

  Tap(kKeyEscape);  // back to the menu
  EXPECT_FALSE(Screen().open);
  EXPECT_EQ(game()->f_mode, kModeMenu);
  driver->KeyDown(kKeySpace);
  driver->Frame();
  EXPECT_EQ(game()->f_mode, kModeMenu) << "the old key still starts a game";
  driver->KeyUp(kKeySpace);
  driver->Frame();
  driver->KeyDown('F');
  driver->Frame();
  EXPECT_EQ(game()->f_mode, kModeStarting);

  // The next run reads the file back.
  Load(640, 480);
  EXPECT_EQ(Bindings().actions[kActionFire].keys[0], 'F');
}

TEST_F(ControlsScreenTest, EscapeCancelsAWaitAndLeavesTheScreenOpen) {
  OpenByTab();
  Tap(kKeySpace);
  ASSERT_TRUE(Screen().waiting);
  driver->KeyDown(kKeyEscape);
  driver->Frame();
  EXPECT_FALSE(Screen().waiting);
  driver->Frame();  // still held: the same press does not also leave the screen
  driver->KeyUp(kKeyEscape);
  driver->Frame();
  EXPECT_TRUE(Screen().open);
  EXPECT_EQ(Bindings(), DefaultKeyBindings());
  EXPECT_EQ(Saved(), "");  // nothing changed, nothing written
}

TEST_F(ControlsScreenTest, KeysThatCannotBeBoundAreIgnoredWhileWaiting) {
  OpenByTab();
  Tap(kKeySpace);
  for (int code : {kKeyF1 + 10, kKeyCodeMouseLeft + 1}) Tap(code);  // F11, the right button
  EXPECT_TRUE(Screen().waiting);
  Tap(kKeyLeftShift);  // either shift is bound as the pair
  EXPECT_FALSE(Screen().waiting);
  EXPECT_EQ(Bindings().actions[kActionForward].keys[0], kKeyShift);
}

TEST_F(ControlsScreenTest, APadButtonGoesToTheActionsPadPlace) {
  OpenByTab();
  MoveTo(kActionPause, kColumnFirstKey);
  Tap(kKeyCodeJoy0);  // the pad's A is fire: it chooses the place as well
  ASSERT_TRUE(Screen().waiting);
  Tap(kKeyCodeJoy0 + kPadButtonRightBumper);
  EXPECT_FALSE(Screen().waiting);
  EXPECT_EQ(Bindings().actions[kActionPause].padButton, kPadButtonRightBumper);
  EXPECT_EQ(Bindings().actions[kActionPause].keys, DefaultKeyBindings().actions[kActionPause].keys);
  EXPECT_NE(Saved().find("pause = Esc, Delete, Backspace, pad RB\n"), std::string::npos) << Saved();
}

TEST_F(ControlsScreenTest, PointerPicksAPlaceAndTheButtonsWork) {
  OpenByTab();
  const float cw = static_cast<float>(game()->f_imageInfo[ZapInfo(game()->f_fontSlot, kInfoWidth)]);
  const float ch = static_cast<float>(game()->f_imageInfo[ZapInfo(game()->f_fontSlot, kInfoHeight)]);
  const ControlsScreenLayout l = MakeControlsScreenLayout(rt_ZAP_jscrw, rt_ZAP_jscrh, cw, ch);
  auto centre = [](const ControlsBox& b) { return std::make_pair(b.left + b.width / 2, b.top + b.height / 2); };

  const auto [cx, cy] = centre(l.cells[kActionLeft][kColumnSecondKey]);
  Click(cx, cy);
  EXPECT_TRUE(Screen().waiting);
  EXPECT_EQ(Screen().row, kActionLeft);
  EXPECT_EQ(Screen().column, kColumnSecondKey);
  Tap('Q');
  EXPECT_EQ(Bindings().actions[kActionLeft].keys[1], 'Q');
  // A press elsewhere while waiting cancels.
  Click(cx, cy);
  ASSERT_TRUE(Screen().waiting);
  Click(1, 1);
  EXPECT_FALSE(Screen().waiting);

  const auto [dx, dy] = centre(l.buttons[kButtonDefaults]);
  Click(dx, dy);
  EXPECT_EQ(Bindings(), DefaultKeyBindings());
  EXPECT_EQ(LoadKeyBindingsFile(dir.path() + "/" + kControlsFileName), DefaultKeyBindings());
  const auto [bx, by] = centre(l.buttons[kButtonBack]);
  Click(bx, by);
  EXPECT_FALSE(Screen().open);
  EXPECT_EQ(game()->f_mode, kModeMenu);
}

TEST_F(ControlsScreenTest, KeyNamesFollowTheLayoutOnTheScreenAndInTheMenusControlsLine) {
  SetKeyLayoutNameSource(Azerty);
  Bindings() = AssignKey(Bindings(), kActionForward, kFirstKey, 'W');
  Bindings() = AssignKey(Bindings(), kActionLeft, kFirstKey, 'A');
  Bindings() = AssignKey(Bindings(), kActionBack, kFirstKey, 'S');
  Bindings() = AssignKey(Bindings(), kActionRight, kFirstKey, 'D');
  Bindings() = AssignKey(Bindings(), kActionFire, kFirstKey, 'Z');
  driver->Frame();
  EXPECT_TRUE(Said("Z Q S D: drive")) << "forward, left, back, right as AZERTY prints them";
  EXPECT_TRUE(Said("W: throw"));
  EXPECT_TRUE(Said("Esc: pause"));
  OpenByTab();
  driver->Frame();
  EXPECT_TRUE(Shows("Z"));
  EXPECT_TRUE(Shows("Q"));
  EXPECT_TRUE(Said("W: change"));
}

TEST(ControlsScreenLayout, EverythingFitsAndKeepsApartAtEveryShape) {
  const struct {
    float width, height;
  } shapes[] = {{640, 480}, {853.3f, 480}, {1137.8f, 480}, {270, 480}, {384, 480}, {480, 480}, {640, 270}, {96, 480}};
  const float cw = 7, ch = 10;  // the game's font
  for (const auto& s : shapes) {
    const std::string what = std::to_string(s.width) + "x" + std::to_string(s.height);
    const ControlsScreenLayout l = MakeControlsScreenLayout(s.width, s.height, cw, ch);
    std::vector<ControlsBox> boxes;
    for (const auto& row : l.cells) boxes.insert(boxes.end(), std::begin(row), std::end(row));
    boxes.push_back(l.buttons[0]);
    boxes.push_back(l.buttons[1]);
    const bool roomy = s.width >= 270;  // narrower than any real window's logical screen
    for (size_t i = 0; i < boxes.size(); ++i) {
      const ControlsBox& b = boxes[i];
      if (roomy) {
        EXPECT_GE(b.left, 0) << what << " box " << i;
        EXPECT_LE(b.left + b.width, s.width) << what << " box " << i;
      }
      EXPECT_GE(b.top, 0) << what << " box " << i;
      EXPECT_LE(b.top + b.height, s.height) << what << " box " << i;
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const ControlsBox& o = boxes[j];
        const bool overlap = b.left < o.left + o.width && o.left < b.left + b.width && b.top < o.top + o.height &&
                             o.top < b.top + b.height;
        EXPECT_FALSE(overlap) << what << ": boxes " << i << " and " << j;
      }
    }
    // Title, headings, rows, buttons and help line run down the screen in that order.
    EXPECT_LT(l.titleY, l.headerY) << what;
    EXPECT_LT(l.headerY, l.cells[0][0].top) << what;
    EXPECT_LE(l.cells[kControlActions - 1][0].top + l.cells[kControlActions - 1][0].height, l.buttons[0].top) << what;
    EXPECT_LT(l.buttons[0].top + l.buttons[0].height, l.helpY) << what;
    EXPECT_LE(l.helpY + ch * l.textSize / 2, s.height) << what;
    // Each place holds its characters.
    for (int c = 0; c < 3; ++c) EXPECT_GE(l.cells[0][c].width, l.cellChars[c] * cw * l.textSize) << what;
  }
}

}  // namespace
