// Key names: every bindable code has a stable name that reads back as the same code,
// and the names a player reads follow the keyboard layout (a stubbed one here: AZERTY,
// where the W place prints Z), falling back to the stable name where the layout has
// nothing the game's font can show.
#include <gtest/gtest.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <map>
#include <string>

#include "devices/input.h"
#include "devices/key_names.h"
#include "platform/key_layout_names.h"
#include "platform/key_layout_table.h"

namespace {

// A French AZERTY layout, as GLFW names the keys at the US places.
std::string Azerty(int libraryKey) {
  static const std::map<int, std::string> names = {
      {GLFW_KEY_Q, "a"}, {GLFW_KEY_W, "z"}, {GLFW_KEY_A, "q"}, {GLFW_KEY_Z, "w"}, {GLFW_KEY_S, "s"},
      {GLFW_KEY_D, "d"}, {GLFW_KEY_M, ","}, {GLFW_KEY_SEMICOLON, "m"}, {GLFW_KEY_2, "\xc3\xa9"},  // é
      {GLFW_KEY_1, "&"}, {GLFW_KEY_COMMA, ";"},
  };
  const auto it = names.find(libraryKey);
  return it == names.end() ? std::string() : it->second;
}

class KeyNamesTest : public ::testing::Test {
 protected:
  void TearDown() override { EndKeyLayoutPlayback(); }
};

// A replay keeps the layout's names as a table and plays back with exactly those,
// whatever layout (or none) the playing machine has.
TEST_F(KeyNamesTest, TheLayoutsNamesPlayBackFromTheirTable) {
  SetKeyLayoutNameSource(Azerty);
  const std::string table = KeyLayoutNamesNow();
  EXPECT_NE(("\n" + table).find("\n87 z\n"), std::string::npos) << table;  // the W place
  EXPECT_NE(("\n" + table).find("\n50 \xc3\xa9\n"), std::string::npos) << table;  // kept, drawable or not
  EXPECT_EQ(KeyShownName('W'), "Z");

  SetKeyLayoutNameSource(nullptr);  // a machine whose layout names nothing
  EXPECT_EQ(KeyShownName('W'), "W");
  PlayKeyLayoutTable(table + "garbage\n999 x\n 12\n69 \n");  // lines that do not read are left out
  EXPECT_EQ(KeyShownName('W'), "Z");
  EXPECT_EQ(KeyShownName('E'), "E");
  for (int code : std::initializer_list<int>{'W', 'A', 'Q', 'Z', 'S', 'M', kKeySemicolon, kKeyComma, '1', '2', 'E', kKeySpace}) {
    SetKeyLayoutNameSource(Azerty);
    const std::string live = KeyShownName(code);
    PlayKeyLayoutTable(table);
    EXPECT_EQ(KeyShownName(code), live) << code;
  }
  EndKeyLayoutPlayback();
  EXPECT_EQ(KeyShownName('W'), "W");
  EXPECT_EQ(KeyLayoutNamesNow(), "");
}

TEST_F(KeyNamesTest, EveryBindableCodeHasAStableNameThatReadsBack) {
  for (int code = 0; code < kKeyCodeCount; ++code) {
    const std::string name = KeyStableName(code);
    if (name.empty()) continue;
    EXPECT_EQ(KeyCodeNamed(name), code) << name;
    EXPECT_EQ(name.find(','), std::string::npos) << name << " would split a controls.conf line";
    EXPECT_EQ(name.find('='), std::string::npos) << name;
  }
  // Every key the device translates, and every joystick button, can be bound.
  for (int libraryKey = GLFW_KEY_SPACE; libraryKey <= GLFW_KEY_LAST; ++libraryKey) {
    const int code = TransKey(libraryKey);
    if (code != 0) { EXPECT_NE(KeyStableName(code), "") << "library key " << libraryKey; }
  }
  for (int n = 0; n < kJoyButtons; ++n) EXPECT_NE(KeyStableName(kKeyCodeJoy0 + n), "") << n;
  for (int code : {0, kKeyCodeMouseLeft, kKeyCodeMouseLeft + 2, kKeyCodeTouch0, kKeyCodeJoy0 + kJoyButtons}) {
    EXPECT_EQ(KeyStableName(code), "") << code;
  }
}

TEST_F(KeyNamesTest, NamesReadInAnyCaseAndUnknownOnesReadAsNoKey) {
  const struct {
    const char* name;
    int code;
  } cases[] = {
      {"w", 'W'},           {" W ", 'W'},         {"SPACE", kKeySpace},      {"esc", kKeyEscape},
      {"f12", kKeyF1 + 11}, {"pad a", kKeyCodeJoy0}, {"Pad\tStart", kKeyCodeJoy0 + 7}, {"pad 20", kKeyCodeJoy0 + 20},
      {"pad Left", kKeyCodeJoy0 + 8}, {"pad 3", kKeyCodeJoy0 + 3}, {"pad 03", 0}, {"comma", kKeyComma}, {"F13", 0},          {"pad 32", 0},
      {"pad", 0},           {"padA", 0},          {"", 0},                   {"WW", 0},
      {",", 0},             {"Escape key", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyCodeNamed(c.name), c.code) << "\"" << c.name << "\"";
}

TEST_F(KeyNamesTest, ShownNamesFollowTheLayout) {
  SetKeyLayoutNameSource(Azerty);
  const struct {
    int code;
    const char* shown;
  } cases[] = {
      {'W', "Z"},  {'A', "Q"},   {'S', "S"},          {'D', "D"},     // Z Q S D drive on AZERTY
      {'Z', "W"},  {'Q', "A"},   {kKeySemicolon, "M"}, {'M', ","},
      {'1', "&"},                                     // a sign the font has
      {'2', "2"},                                     // é is not in the font: the stable name
      {'E', "E"},                                     // the layout names nothing: the stable name
      {kKeySpace, "Space"}, {kKeyLeft, "Left"},  {kKeyEscape, "Esc"},  // not printing keys
      {kKeyComma, ";"},     {kKeyCodeJoy0, "A"}, {kKeyCodeJoy0 + 7, "Start"}, {kKeyCodeJoy0 + 25, "25"},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyShownName(c.code), c.shown) << c.code;
  // The file keeps the stable names whatever the layout.
  EXPECT_EQ(KeyStableName('W'), "W");
  EXPECT_EQ(KeyStableName(kKeySemicolon), "Semicolon");
}

TEST_F(KeyNamesTest, WithoutAWindowTheStableNamesAreShown) {
  // The library's source asks nothing while no real window is open (as in these tests).
  EXPECT_EQ(KeyShownName('W'), "W");
  EXPECT_EQ(KeyShownName(kKeyComma), "Comma");
}

TEST_F(KeyNamesTest, LettersAndPadButtons) {
  for (int code : {'A', 'Z'}) EXPECT_TRUE(KeyIsLetter(code)) << code;
  for (int code : {int('0'), kKeySpace, kKeyCodeJoy0, int('a')}) EXPECT_FALSE(KeyIsLetter(code)) << code;
  EXPECT_TRUE(KeyIsPadButton(kKeyCodeJoy0));
  EXPECT_TRUE(KeyIsPadButton(kKeyCodeJoy0 + kJoyButtons - 1));
  EXPECT_FALSE(KeyIsPadButton(kKeyCodeJoy0 + kJoyButtons));
  EXPECT_FALSE(KeyIsPadButton(kKeyCodeJoy0 - 1));
}

}  // namespace
