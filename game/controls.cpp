// Logical keys: each one answered from the keyboard, joystick 0 and, in iCade mode,
// from the letters an iCade cabinet types (press and release letters per key). Also
// the iCade mode switch. Relies on the input module only.
#include "framework/input.h"
#include "game/app.h"
#include "game/globals.h"

namespace {

// Joystick 0 directions, past a dead zone, stand in the key rows like key codes.
enum : int { kStickUp = -1, kStickDown = -2, kStickLeft = -3, kStickRight = -4 };
constexpr float kDeadZone = 0.4f;
constexpr int kBackKey = 99;
constexpr int kNoInput = 0;

// One input of a row. Letters are left out in iCade mode: the cabinet's letters
// arrive as key presses too.
struct KeyInput {
  int code;     // program key code, or a kStick value
  bool letter;
};

struct KeyRow {
  int key;
  KeyInput inputs[5];  // ends at the first kNoInput code
};

// Key codes: cursor keys 37-40, letters their upper-case character code, space 32,
// enter 13, control 17, shift 16, escape 27, delete 46, backspace 8, joystick
// button n 256 + n.
constexpr KeyRow kRows[] = {
    {0, {{38, false}, {'W', true}, {265, false}, {kStickUp, false}}},
    {3, {{37, false}, {'A', true}, {264, false}, {kStickLeft, false}}},
    {5, {{39, false}, {'D', true}, {266, false}, {kStickRight, false}}},
    {8, {{40, false}, {'S', true}, {267, false}, {kStickDown, false}}},
    {10, {{'Z', true}, {'J', true}, {32, false}, {13, false}, {256, false}}},
    {11, {{'X', true}, {'K', true}, {17, false}, {257, false}}},
    {12, {{'C', true}, {'L', true}, {16, false}, {258, false}}},
    {13, {{'V', true}, {'I', true}, {259, false}}},
    {kBackKey, {{27, false}, {46, false}, {8, false}, {263, false}}},
};

bool InputDown(int code) {
  switch (code) {
    case kStickUp: return rt_input_JoyY(0, 0) < -kDeadZone;
    case kStickDown: return rt_input_JoyY(0, 0) > kDeadZone;
    case kStickLeft: return rt_input_JoyX(0, 0) < -kDeadZone;
    case kStickRight: return rt_input_JoyX(0, 0) > kDeadZone;
    default: return rt_input_KeyDown(code) != 0;
  }
}

// iCade letters: a press letter holds its logical key, the release letter lets go.
struct ICadeLetters {
  char press, release;
  int key;
};

constexpr ICadeLetters kICadeLetters[] = {
    {'W', 'E', 0},  {'X', 'Z', 8},  {'A', 'Q', 3},  {'D', 'C', 5},  {'Y', 'T', 13}, {'U', 'F', 14},
    {'I', 'M', 15}, {'O', 'G', 16}, {'H', 'R', 10}, {'J', 'N', 11}, {'K', 'P', 12}, {'L', 'V', 17},
};
constexpr int kPadHeld = 2;

bool SameLetter(int c, char upper) { return c == upper || c == upper - 'A' + 'a'; }

}  // namespace

int rt_ZAP_MyApp::m_PlayKey(int key) {
  const bool iCade = rt_ZAP_iCadeControls == 1;
  for (const KeyRow& row : kRows) {
    if (row.key != key) continue;
    for (const KeyInput& input : row.inputs) {
      if (input.code == kNoInput) break;
      if (iCade && input.letter) continue;
      if (InputDown(input.code)) return 1;
    }
    // The cabinet's back buttons hold entries 16 and 17.
    if (key == kBackKey) return (f_padKeys[16] != 0 || f_padKeys[17] != 0) ? 1 : 0;
    return f_padKeys[key] != 0 ? 1 : 0;
  }
  return 0;  // no inputs behind this logical key
}

int rt_ZAP_MyApp::m_iCade(int mode) {
  if (mode == 1) {
    rt_input_EnableKeyboard();
    rt_ZAP_iCadeControls = 1;
    // Characters typed before the switch are not cabinet letters.
    do {
      f_g = rt_input_GetChar();
    } while (f_g != 0);
  } else if (mode == 0) {
    rt_input_DisableKeyboard();
    rt_ZAP_iCadeControls = 0;
    for (f_i = 0; f_i < kPadKeys; ++f_i) f_padKeys[f_i] = 0;
  }
  return 0;
}

void rt_ZAP_MyApp::m_DecodeICade() {
  for (;;) {
    f_g = rt_input_GetChar();
    if (f_g == 0) break;
    if (f_g < 0) continue;
    for (const ICadeLetters& row : kICadeLetters) {
      if (SameLetter(f_g, row.press)) {
        f_padKeys[row.key] = kPadHeld;
        break;
      }
      if (SameLetter(f_g, row.release)) {
        f_padKeys[row.key] = 0;
        break;
      }
    }
  }
}
