// The player's controls as data: for each action (drive forward, back, left, right,
// throw, back/pause) its keyboard keys and one joystick button, the design's table as
// the defaults, the changes a player makes (a key taken from another action swaps
// over, never sits on two actions), and the controls.conf text they are kept in.
// Pure: no input device, no files.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/conf_lines.h"

enum ControlAction : int { kActionForward, kActionBack, kActionLeft, kActionRight, kActionFire, kActionPause };
constexpr int kControlActions = 6;

// The design's rows hold up to four keys (throw: Z, J, Space, Enter); a player picks
// two per action on the controls screen, the first and the second.
constexpr int kMaxActionKeys = 4;
constexpr int kNoKey = 0;
constexpr int kNoPadButton = -1;

struct ActionBinding {
  std::array<int, kMaxActionKeys> keys{};  // program key codes, in order, kNoKey after the last
  int padButton = kNoPadButton;            // joystick 0 button number, or kNoPadButton

  int KeyCount() const;
  bool operator==(const ActionBinding& o) const { return keys == o.keys && padButton == o.padButton; }
  bool operator!=(const ActionBinding& o) const { return !(*this == o); }
};

struct KeyBindings {
  std::array<ActionBinding, kControlActions> actions{};

  // The action a key (or joystick button) is bound to, or -1.
  int ActionOfKey(int code) const;
  int ActionOfPadButton(int button) const;
  bool operator==(const KeyBindings& o) const { return actions == o.actions; }
  bool operator!=(const KeyBindings& o) const { return !(*this == o); }
};

// The design's table: arrows and W A S D drive, Space, Z, J and Enter throw, Esc,
// Delete and Backspace pause; the pad's d-pad, A and Start. One home for it.
KeyBindings DefaultKeyBindings();

// The name of the action in controls.conf and on the controls screen ("forward"...).
const char* ActionName(int action);
// The logical key (m_PlayKey) the action drives.
int ActionPlayKey(int action);

// Which of an action's keys a player sets: the first, or the second, which replaces
// every key after the first (the design's rows may hold more).
constexpr int kFirstKey = 0, kSecondKey = 1;

// The bindings with `code` as the action's first or second key. Where another action
// (or this one's other place) had the key, it receives the key this place held, or
// loses it when the place was empty: a key is never bound twice.
KeyBindings AssignKey(const KeyBindings& bindings, int action, int place, int code);
// The bindings with `button` as the action's joystick button; another action that had
// it receives this action's old button.
KeyBindings AssignPadButton(const KeyBindings& bindings, int action, int button);

// controls.conf: one "action = item, item" line per action; items are stable key names
// (devices/key_names.h) and at most one "pad <button>" or "pad none"; "#" starts a
// comment line.
std::string FormatKeyBindings(const KeyBindings& bindings);

// Something in the text that was not used, for the player to be told.
using ControlsProblem = ConfProblem;
// The bindings the text gives, starting from the defaults: each line names an action
// and replaces its keys, and its button when the line has a pad item (without one the
// action keeps its default button); an action without a line keeps its defaults less
// any key a line took. A line that cannot be read (no "=", an unknown action, an action
// given twice, an unknown key or button, too many keys or buttons, control bytes) is
// skipped whole; a key or button that an earlier line already took is left out of the
// later one. Both are listed. Reads no more than kMaxControlsBytes.
KeyBindings ParseKeyBindings(const std::string& text, std::vector<ControlsProblem>* problems);
constexpr size_t kMaxControlsBytes = 16 * 1024;
