// Logical keys: each one answered from the keyboard, joystick 0 and, in iCade mode,
// from the letters an iCade cabinet types (press and release letters per key). Also
// the iCade mode switch. A key pressed and released between two updates counts as
// pressed in the next one, so a quick tap acts once like any press. Relies on the
// input module only.
#include "framework/input.h"
#include "game/app.h"
#include "game/globals.h"

namespace {

// Joystick 0 directions, past a dead zone, stand in the key rows like key codes.
enum : int { kStickUp = -1, kStickDown = -2, kStickLeft = -3, kStickRight = -4 };
constexpr float kDeadZone = 0.4f;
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

constexpr int Joy(int button) { return kKeyCodeJoy0 + button; }

constexpr KeyRow kRows[] = {
    {kPlayKeyUp, {{kKeyUp, false}, {'W', true}, {Joy(9), false}, {kStickUp, false}}},
    {kPlayKeyLeft, {{kKeyLeft, false}, {'A', true}, {Joy(8), false}, {kStickLeft, false}}},
    {kPlayKeyRight, {{kKeyRight, false}, {'D', true}, {Joy(10), false}, {kStickRight, false}}},
    {kPlayKeyDown, {{kKeyDown, false}, {'S', true}, {Joy(11), false}, {kStickDown, false}}},
    {kPlayKeyFire, {{'Z', true}, {'J', true}, {kKeySpace, false}, {kKeyEnter, false}, {Joy(0), false}}},
    {kPlayKeyAction2, {{'X', true}, {'K', true}, {kKeyControl, false}, {Joy(1), false}}},
    {kPlayKeyAction3, {{'C', true}, {'L', true}, {kKeyShift, false}, {Joy(2), false}}},
    {kPlayKeyAction4, {{'V', true}, {'I', true}, {Joy(3), false}}},
    {kPlayKeyBack, {{kKeyEscape, false}, {kKeyDelete, false}, {kKeyBackspace, false}, {Joy(7), false}}},
};

// Down now (held), or pressed at all since the last update (held or tapped). The stick
// is polled, so it can only be held.
bool InputDown(int code, bool countTaps) {
  switch (code) {
    case kStickUp: return rt_input_JoyY(0, 0) < -kDeadZone;
    case kStickDown: return rt_input_JoyY(0, 0) > kDeadZone;
    case kStickLeft: return rt_input_JoyX(0, 0) < -kDeadZone;
    case kStickRight: return rt_input_JoyX(0, 0) > kDeadZone;
    default: return rt_input_KeyDown(code) != 0 || (countTaps && rt_input_KeyHit(code) != 0);
  }
}

// iCade letters: a press letter holds its logical key, the release letter lets go.
struct ICadeLetters {
  char press, release;
  int key;
};

constexpr ICadeLetters kICadeLetters[] = {
    {'W', 'E', kPlayKeyUp},       {'X', 'Z', kPlayKeyDown},     {'A', 'Q', kPlayKeyLeft},
    {'D', 'C', kPlayKeyRight},    {'Y', 'T', kPlayKeyAction4},  {'U', 'F', kPlayKeyCabinetU},
    {'I', 'M', kPlayKeyCabinetI}, {'O', 'G', kPlayKeyCabinetO}, {'H', 'R', kPlayKeyFire},
    {'J', 'N', kPlayKeyAction2},  {'K', 'P', kPlayKeyAction3},  {'L', 'V', kPlayKeyCabinetL},
};

bool SameLetter(int c, char upper) { return c == upper || c == upper - 'A' + 'a'; }

// The first input of the key's row that is down decides; then the cabinet's entries.
int LogicalKey(const Array<int>& padKeys, int key, bool countTaps) {
  const bool iCade = rt_ZAP_iCadeControls == 1;
  auto pad = [&](int entry) { return countTaps ? padKeys[entry] != 0 : padKeys[entry] == kPadHeld; };
  for (const KeyRow& row : kRows) {
    if (row.key != key) continue;
    for (const KeyInput& input : row.inputs) {
      if (input.code == kNoInput) break;
      if (iCade && input.letter) continue;
      if (InputDown(input.code, countTaps)) return 1;
    }
    // The cabinet's back buttons hold the entries of its O and L buttons.
    if (key == kPlayKeyBack) return pad(kPlayKeyCabinetO) || pad(kPlayKeyCabinetL) ? 1 : 0;
    return pad(key) ? 1 : 0;
  }
  return 0;  // no inputs behind this logical key
}

}  // namespace

int rt_ZAP_MyApp::m_PlayKey(int key) { return LogicalKey(f_padKeys, key, true); }

int rt_ZAP_MyApp::m_PlayKeyHeld(int key) { return LogicalKey(f_padKeys, key, false); }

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

// A press letter holds its key. A release letter lets go, but a key pressed in this same
// batch of letters becomes tapped instead, so the next update still sees the press.
// Taps last one update: the next batch forgets them.
void rt_ZAP_MyApp::m_DecodeICade() {
  bool pressedNow[kPadKeys] = {};
  for (f_i = 0; f_i < kPadKeys; ++f_i) {
    if (f_padKeys[f_i] == kPadTapped) f_padKeys[f_i] = 0;
  }
  for (;;) {
    f_g = rt_input_GetChar();
    if (f_g == 0) break;
    if (f_g < 0) continue;
    for (const ICadeLetters& row : kICadeLetters) {
      if (SameLetter(f_g, row.press)) {
        f_padKeys[row.key] = kPadHeld;
        pressedNow[row.key] = true;
        break;
      }
      if (SameLetter(f_g, row.release)) {
        f_padKeys[row.key] = pressedNow[row.key] ? kPadTapped : 0;
        break;
      }
    }
  }
}
