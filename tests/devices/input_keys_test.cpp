// Key translation from GLFW 3 key codes to the program's key codes, and the characters
// non-printing keys type.
#include <gtest/gtest.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <map>
#include <utility>

#include "devices/input.h"

// Checks TransKey and KeyToChar against tables of expected pairs and against a sweep of every GLFW
// key code. TransKey gives each GLFW key one program code, or 0 for a key the program ignores, and
// that includes codes past GLFW_KEY_LAST. KeyToChar takes a program code and gives the character
// it types, or 0 when the key types nothing.
TEST(InputKeys, TransKeyGivesTheProgramsCodes) {
  // Digits and letters keep their ASCII values, so GLFW_KEY_A gives 'A'. Every entry from the
  // ignored block on, including 1000, must give 0.
  const std::pair<int, int> table[] = {
      {GLFW_KEY_SPACE, 32},        {GLFW_KEY_APOSTROPHE, 222},    {GLFW_KEY_COMMA, 188},
      {GLFW_KEY_MINUS, 189},       {GLFW_KEY_PERIOD, 190},        {GLFW_KEY_SLASH, 191},
      {GLFW_KEY_SEMICOLON, 186},   {GLFW_KEY_EQUAL, 187},         {GLFW_KEY_LEFT_BRACKET, 219},
      {GLFW_KEY_BACKSLASH, 220},   {GLFW_KEY_RIGHT_BRACKET, 221}, {GLFW_KEY_GRAVE_ACCENT, 192},
      {GLFW_KEY_ESCAPE, 27},       {GLFW_KEY_F1, 112},            {GLFW_KEY_F5, 116},
      {GLFW_KEY_F12, 123},         {GLFW_KEY_UP, 38},             {GLFW_KEY_DOWN, 40},
      {GLFW_KEY_LEFT, 37},         {GLFW_KEY_RIGHT, 39},          {GLFW_KEY_LEFT_SHIFT, 160},
      {GLFW_KEY_RIGHT_SHIFT, 161}, {GLFW_KEY_LEFT_CONTROL, 162},  {GLFW_KEY_RIGHT_CONTROL, 163},
      {GLFW_KEY_TAB, 9},           {GLFW_KEY_ENTER, 13},          {GLFW_KEY_BACKSPACE, 8},
      {GLFW_KEY_INSERT, 45},       {GLFW_KEY_DELETE, 46},         {GLFW_KEY_PAGE_UP, 33},
      {GLFW_KEY_PAGE_DOWN, 34},    {GLFW_KEY_HOME, 36},           {GLFW_KEY_END, 35},
      {GLFW_KEY_0, '0'},           {GLFW_KEY_9, '9'},             {GLFW_KEY_A, 'A'},
      {GLFW_KEY_Z, 'Z'},
      // Ignored keys.
      {GLFW_KEY_LEFT_ALT, 0},      {GLFW_KEY_RIGHT_ALT, 0},       {GLFW_KEY_LEFT_SUPER, 0},
      {GLFW_KEY_F13, 0},           {GLFW_KEY_F25, 0},             {GLFW_KEY_KP_0, 0},
      {GLFW_KEY_KP_ENTER, 0},      {GLFW_KEY_KP_ADD, 0},          {GLFW_KEY_CAPS_LOCK, 0},
      {GLFW_KEY_MENU, 0},          {GLFW_KEY_WORLD_1, 0},         {GLFW_KEY_UNKNOWN, 0},
      {GLFW_KEY_LAST + 1, 0},      {1000, 0},
  };
  for (const auto& [glfw, code] : table) EXPECT_EQ(TransKey(glfw), code) << "GLFW key " << glfw;
}

// No two physical keys may share a program code, and every code lands in the key range.
TEST(InputKeys, TransKeyNeverAliasesTwoKeys) {
  std::map<int, int> seen;
  for (int glfw = GLFW_KEY_UNKNOWN; glfw <= GLFW_KEY_LAST; ++glfw) {
    int code = TransKey(glfw);
    // Ignored keys give 0 and are left out of both the range check and the duplicate count.
    if (code == 0) continue;
    EXPECT_GE(code, 8);
    EXPECT_LE(code, 222);
    // emplace leaves the map unchanged when the code is already there, so fresh is false and
    // it->second names the first GLFW key that gave that code.
    auto [it, fresh] = seen.emplace(code, glfw);
    EXPECT_TRUE(fresh) << "GLFW keys " << it->second << " and " << glfw << " both give " << code;
  }
  // 36 + 12 + 30 = 78 distinct codes must appear, so adding a key to the translation or dropping
  // one changes this total.
  EXPECT_EQ(seen.size(), 36u + 12u + 30u);  // digits and letters, F1..F12, the other 30 keys
}

TEST(InputKeys, KeyToCharTypesControlCharactersAndTaggedCursorKeys) {
  // Codes 8, 9, 13 and 27 (backspace, tab, enter, escape) type themselves. 33 to 40 and 45 type
  // their own value plus 65536, and 46 (delete) types 127. Space, letters, digits, shift, F1, 16,
  // 0 and 222 type nothing.
  const std::pair<int, int> table[] = {
      {8, 8},           {9, 9},           {13, 13},         {27, 27},
      {33, 33 + 65536}, {34, 34 + 65536}, {35, 35 + 65536}, {36, 36 + 65536},
      {37, 37 + 65536}, {38, 38 + 65536}, {39, 39 + 65536}, {40, 40 + 65536},
      {45, 45 + 65536}, {46, 127},
      {32, 0},          {'A', 0},         {'0', 0},         {160, 0},
      {112, 0},         {16, 0},          {0, 0},           {222, 0},
  };
  for (const auto& [key, character] : table) EXPECT_EQ(KeyToChar(key), character) << "key " << key;
}
