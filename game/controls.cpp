// Logical keys: each one answered from the keyboard, joystick 0 and, in iCade mode,
// from the letters an iCade cabinet types (press and release letters per key). The
// six actions' keys and buttons are the player's bindings (game/key_bindings.h); the
// stick and the other action keys are fixed. Also the iCade mode switch. A key pressed
// and released between two updates counts as pressed in the next one, so a quick tap
// acts once like any press. Relies on the input module only.
#include "framework/input.h"
#include "game/app.h"
#include "game/globals.h"

namespace {

constexpr float kDeadZone = 0.4f;

// Joystick 0's stick, past a dead zone, drives like the d-pad.
enum class Stick { kNone, kUp, kDown, kLeft, kRight };

Stick StickOf(int action) {
  switch (action) {
    case kActionForward: return Stick::kUp;
    case kActionBack: return Stick::kDown;
    case kActionLeft: return Stick::kLeft;
    case kActionRight: return Stick::kRight;
    default: return Stick::kNone;
  }
}

// Polled, so it can only be held.
bool StickDown(Stick stick) {
  switch (stick) {
    case Stick::kUp: return rt_input_JoyY(0, 0) < -kDeadZone;
    case Stick::kDown: return rt_input_JoyY(0, 0) > kDeadZone;
    case Stick::kLeft: return rt_input_JoyX(0, 0) < -kDeadZone;
    case Stick::kRight: return rt_input_JoyX(0, 0) > kDeadZone;
    default: return false;
  }
}

constexpr int Joy(int button) { return kKeyCodeJoy0 + button; }

// The action keys that are no action's: they start a game from the title menu. A key
// or button the player bound to an action is that action's alone.
struct FixedRow {
  int key;
  int codes[4];  // ends at the first 0
};
constexpr FixedRow kFixedRows[] = {
    {kPlayKeyAction2, {'X', 'K', kKeyControl, Joy(1)}},
    {kPlayKeyAction3, {'C', 'L', kKeyShift, Joy(2)}},
    {kPlayKeyAction4, {'V', 'I', Joy(3)}},
};

// Down now (held), or pressed at all since the last update (held or tapped).
bool CodeDown(int code, bool countTaps) {
  return rt_input_KeyDown(code) != 0 || (countTaps && rt_input_KeyHit(code) != 0);
}

// Letters are left out in iCade mode: the cabinet's letters arrive as key presses too.
bool Usable(int code) { return !(rt_ZAP_iCadeControls == 1 && KeyIsLetter(code)); }

bool ActionDown(const KeyBindings& bindings, int action, bool countTaps) {
  const ActionBinding& binding = bindings.actions[action];
  for (int code : binding.keys) {
    if (code != kNoKey && Usable(code) && CodeDown(code, countTaps)) return true;
  }
  if (binding.padButton != kNoPadButton && CodeDown(Joy(binding.padButton), countTaps)) return true;
  return StickDown(StickOf(action));
}

bool BoundToAction(const KeyBindings& bindings, int code) {
  if (KeyIsPadButton(code)) return bindings.ActionOfPadButton(code - kKeyCodeJoy0) >= 0;
  return bindings.ActionOfKey(code) >= 0;
}

bool FixedRowDown(const KeyBindings& bindings, const FixedRow& row, bool countTaps) {
  for (int code : row.codes) {
    if (code == 0) break;
    if (Usable(code) && !BoundToAction(bindings, code) && CodeDown(code, countTaps)) return true;
  }
  return false;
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

// The key's inputs, then the cabinet's entries.
int LogicalKey(const rt_ZAP_MyApp& game, int key, bool countTaps) {
  const Array<int>& padKeys = game.f_padKeys;
  auto pad = [&](int entry) { return countTaps ? padKeys[entry] != 0 : padKeys[entry] == kPadHeld; };
  bool known = false, down = false;
  for (int action = 0; action < kControlActions; ++action) {
    if (ActionPlayKey(action) != key) continue;
    known = true;
    down = ActionDown(game.f_keyBindings, action, countTaps);
  }
  for (const FixedRow& row : kFixedRows) {
    if (row.key != key) continue;
    known = true;
    down = FixedRowDown(game.f_keyBindings, row, countTaps);
  }
  if (!known) return 0;  // no inputs behind this logical key
  if (down) return 1;
  // The cabinet's back buttons hold the entries of its O and L buttons.
  if (key == kPlayKeyBack) return pad(kPlayKeyCabinetO) || pad(kPlayKeyCabinetL) ? 1 : 0;
  return pad(key) ? 1 : 0;
}

}  // namespace

int rt_ZAP_MyApp::m_PlayKey(int key) { return LogicalKey(*this, key, true); }

int rt_ZAP_MyApp::m_PlayKeyHeld(int key) { return LogicalKey(*this, key, false); }

int rt_ZAP_MyApp::m_iCade(int mode) {
  if (mode == 1) {
    rt_input_EnableKeyboard();
    rt_ZAP_iCadeControls = 1;
    // Characters typed before the switch are not cabinet letters.
    while (rt_input_GetChar() != 0) {
    }
  } else if (mode == 0) {
    rt_input_DisableKeyboard();
    rt_ZAP_iCadeControls = 0;
    for (int key = 0; key < kPadKeys; ++key) f_padKeys[key] = 0;
  }
  return 0;
}

// A press letter holds its key. A release letter lets go, but a key pressed in this same
// batch of letters becomes tapped instead, so the next update still sees the press.
// Taps last one update: the next batch forgets them.
void rt_ZAP_MyApp::m_DecodeICade() {
  bool pressedNow[kPadKeys] = {};
  for (int key = 0; key < kPadKeys; ++key) {
    if (f_padKeys[key] == kPadTapped) f_padKeys[key] = 0;
  }
  for (;;) {
    const int letter = rt_input_GetChar();
    if (letter == 0) break;
    if (letter < 0) continue;
    for (const ICadeLetters& row : kICadeLetters) {
      if (SameLetter(letter, row.press)) {
        f_padKeys[row.key] = kPadHeld;
        pressedNow[row.key] = true;
        break;
      }
      if (SameLetter(letter, row.release)) {
        f_padKeys[row.key] = pressedNow[row.key] ? kPadTapped : 0;
        break;
      }
    }
  }
}
