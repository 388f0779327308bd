// Key bindings: the defaults, the assignments a player makes, and the controls.conf text.
#include "game/key_bindings.h"

#include <algorithm>
#include <cctype>

#include "framework/input.h"
#include "game/conf_lines.h"
#include "game/constants.h"

namespace {

// Indexed by action number: the name is used both to read and to write controls.conf.
struct ActionInfo {
  const char* name;
  int playKey;
};
constexpr ActionInfo kActionInfo[kControlActions] = {
    {"forward", kPlayKeyUp},  {"back", kPlayKeyDown}, {"left", kPlayKeyLeft},
    {"right", kPlayKeyRight}, {"fire", kPlayKeyFire}, {"pause", kPlayKeyBack},
};

bool ValidAction(int action) { return action >= 0 && action < kControlActions; }

// Drops the kNoKey gaps and keeps the order, so the first entry is the action's first key.
std::vector<int> KeysOf(const ActionBinding& a) {
  std::vector<int> keys;
  for (int k : a.keys) {
    if (k != kNoKey) keys.push_back(k);
  }
  return keys;
}

// Clears every place, then fills from the front; keys beyond the array's size are dropped.
void SetKeys(ActionBinding* a, const std::vector<int>& keys) {
  a->keys.fill(kNoKey);
  for (size_t i = 0; i < keys.size() && i < a->keys.size(); ++i) a->keys[i] = keys[i];
}

bool Has(const std::vector<int>& keys, int code) { return std::find(keys.begin(), keys.end(), code) != keys.end(); }

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Compares in lower case, so "Fire" and "FIRE" both give the fire action; -1 when no name matches.
int ActionNamed(const std::string& name) {
  for (int a = 0; a < kControlActions; ++a) {
    if (Lower(name) == kActionInfo[a].name) return a;
  }
  return -1;
}

// One line's keys and button, or the reason it cannot be used.
struct LineBinding {
  std::vector<int> keys;
  int padButton = kNoPadButton;
  // Tells a line with no pad item, which keeps the default button, from "pad none", which clears
  // it.
  bool padGiven = false;  // a pad item, "pad none" included
  std::string problem;
};

constexpr const char* kNoPadName = "pad none";

// "pad none", any case, any blanks between the words.
bool IsNoPad(const std::string& item) {
  // "PAD\tnone" lowers to "pad\tnone": the fourth character is a blank and the rest trims to
  // "none". "padnone" fails because a blank must follow "pad".
  const std::string lower = Lower(item);
  return lower.size() > 3 && lower.compare(0, 3, "pad") == 0 && (lower[3] == ' ' || lower[3] == '\t') &&
         ConfTrimmed(lower.substr(3)) == "none";
}

LineBinding ReadItems(const std::string& value) {
  LineBinding line;
  size_t start = 0;
  // Using <= reads the item after the last comma, or the whole value when there is no comma. Empty
  // items such as the middle of "Space,,Z" are skipped.
  while (start <= value.size()) {
    size_t comma = value.find(',', start);
    if (comma == std::string::npos) comma = value.size();
    const std::string item = ConfTrimmed(value.substr(start, comma - start));
    start = comma + 1;
    if (item.empty()) continue;
    const int code = IsNoPad(item) ? kNoKey : KeyCodeNamed(item);
    if (IsNoPad(item) || KeyIsPadButton(code)) {
      if (line.padGiven) line.problem = "more than one pad button";
      line.padGiven = true;
      // The pad button is stored as its offset from kKeyCodeJoy0.
      line.padButton = IsNoPad(item) ? kNoPadButton : code - kKeyCodeJoy0;
    } else if (code == kNoKey) {
      line.problem = "unknown key \"" + item.substr(0, 24) + "\"";
    } else if (static_cast<int>(line.keys.size()) == kMaxActionKeys) {
      line.problem = "more than " + std::to_string(kMaxActionKeys) + " keys";
    } else if (!Has(line.keys, code)) {
      line.keys.push_back(code);
    }
    // The first problem ends reading, and ParseKeyBindings then ignores the whole line.
    if (!line.problem.empty()) return line;
  }
  return line;
}

}  // namespace

int ActionBinding::KeyCount() const {
  return static_cast<int>(std::count_if(keys.begin(), keys.end(), [](int k) { return k != kNoKey; }));
}

int KeyBindings::ActionOfKey(int code) const {
  if (code == kNoKey) return -1;
  for (int a = 0; a < kControlActions; ++a) {
    if (Has(KeysOf(actions[a]), code)) return a;
  }
  return -1;
}

int KeyBindings::ActionOfPadButton(int button) const {
  if (button == kNoPadButton) return -1;
  for (int a = 0; a < kControlActions; ++a) {
    if (actions[a].padButton == button) return a;
  }
  return -1;
}

// Fire has four keys and pause three. The controls screen shows the first key and the rest as its
// second place.
KeyBindings DefaultKeyBindings() {
  KeyBindings b;
  b.actions[kActionForward] = {{kKeyUp, 'W'}, kPadButtonDpadUp};
  b.actions[kActionBack] = {{kKeyDown, 'S'}, kPadButtonDpadDown};
  b.actions[kActionLeft] = {{kKeyLeft, 'A'}, kPadButtonDpadLeft};
  b.actions[kActionRight] = {{kKeyRight, 'D'}, kPadButtonDpadRight};
  b.actions[kActionFire] = {{kKeySpace, 'Z', 'J', kKeyEnter}, kPadButtonA};
  b.actions[kActionPause] = {{kKeyEscape, kKeyDelete, kKeyBackspace}, kPadButtonStart};
  return b;
}

const char* ActionName(int action) { return ValidAction(action) ? kActionInfo[action].name : ""; }

int ActionPlayKey(int action) { return ValidAction(action) ? kActionInfo[action].playKey : -1; }

// The first place is the first key, and the second place is every key after it. For example, with
// the defaults, giving back's first place to 'W' makes back {W, S}. Forward held W, so W's old
// place takes Down, the key back gave up, and forward becomes {Up, Down}.
KeyBindings AssignKey(const KeyBindings& bindings, int action, int place, int code) {
  if (!ValidAction(action) || (place != kFirstKey && place != kSecondKey) || code == kNoKey) return bindings;
  KeyBindings result = bindings;
  const std::vector<int> keys = KeysOf(bindings.actions[action]);
  std::vector<int> first, second;  // the two places: the first key, and all after it
  for (size_t i = 0; i < keys.size(); ++i) (i == 0 ? first : second).push_back(keys[i]);
  std::vector<int>& target = place == kFirstKey ? first : second;
  std::vector<int>& other = place == kFirstKey ? second : first;
  // Nothing changes when the place already holds exactly this key. A second place with several
  // keys shrinks to the one key.
  if (target == std::vector<int>{code}) return bindings;
  const int handedOver = target.empty() ? kNoKey : target.front();

  // The key's old place, in this action or another, takes what this place held.
  auto replace = [&](std::vector<int>& list) {
    const auto at = std::find(list.begin(), list.end(), code);
    if (at == list.end()) return;
    // The key's old place takes the handed-over key, unless that key is already in the list, which
    // would make it appear twice, or there is none; in those cases the old place is removed.
    if (handedOver != kNoKey && !Has(list, handedOver)) {
      *at = handedOver;
    } else {
      list.erase(at);
    }
  };
  // This covers a key that moves within the same action. For example, with {Up, W}, putting W in
  // the first place gives {W, Up}.
  replace(other);
  target = {code};
  std::vector<int> mine = first;
  mine.insert(mine.end(), second.begin(), second.end());
  SetKeys(&result.actions[action], mine);
  for (int a = 0; a < kControlActions; ++a) {
    if (a == action) continue;
    std::vector<int> theirs = KeysOf(result.actions[a]);
    replace(theirs);
    SetKeys(&result.actions[a], theirs);
  }
  return result;
}

// Swaps buttons: whichever action held the button takes this action's old one, which may be
// kNoPadButton. The loop also visits this action, but the next line sets its button anyway.
KeyBindings AssignPadButton(const KeyBindings& bindings, int action, int button) {
  if (!ValidAction(action) || button < 0 || button >= kJoyButtons) return bindings;
  KeyBindings result = bindings;
  const int old = result.actions[action].padButton;
  for (ActionBinding& a : result.actions) {
    if (a.padButton == button) a.padButton = old;
  }
  result.actions[action].padButton = button;
  return result;
}

std::string FormatKeyBindings(const KeyBindings& bindings) {
  std::string text =
      "# Zorblat's controls: one line per action, its keys and then its gamepad button.\n"
      "# Letter and sign keys go by their place on a US keyboard (W A S D drive there),\n"
      "# whatever the keyboard layout prints on them; the game shows the layout's names.\n"
      "# Actions: forward, back, left, right, fire, pause. Example: fire = Space, Z, pad A\n"
      "# (a line without \"pad\" keeps the default button; \"pad none\" means none).\n";
  for (int a = 0; a < kControlActions; ++a) {
    const ActionBinding& binding = bindings.actions[a];
    std::string items;
    // Stable names are written so the text reads back the same. A pad item always closes the line,
    // "pad none" included, so reading the file back never falls back on a default button.
    for (int code : KeysOf(binding)) items += (items.empty() ? "" : ", ") + KeyStableName(code);
    items += (items.empty() ? "" : ", ") +
             (binding.padButton == kNoPadButton ? std::string(kNoPadName) : KeyStableName(kKeyCodeJoy0 + binding.padButton));
    text += std::string(kActionInfo[a].name) + " = " + items + "\n";
  }
  return text;
}

KeyBindings ParseKeyBindings(const std::string& text, std::vector<ControlsProblem>* problems) {
  // Starts from the defaults: an action with no line keeps its defaults, minus whatever given
  // lines take from it.
  KeyBindings result = DefaultKeyBindings();
  bool given[kControlActions] = {};
  auto tell = [problems](int line, const std::string& what) {
    if (problems) problems->push_back({line, what});
  };
  for (const ConfLine& conf : ReadConfLines(text, kMaxControlsBytes, problems)) {
    const int number = conf.number;
    const std::string& name = conf.key;
    const int action = ActionNamed(name);
    if (action < 0) {
      tell(number, "unknown action \"" + name.substr(0, 24) + "\"");
      continue;
    }
    if (given[action]) {
      tell(number, std::string(kActionInfo[action].name) + " given twice");
      continue;
    }
    LineBinding read = ReadItems(conf.value);
    if (!read.problem.empty()) {
      tell(number, read.problem);
      continue;
    }
    // Keys and buttons an earlier line took stay there.
    std::vector<int> keys;
    for (int code : read.keys) {
      const int owner = result.ActionOfKey(code);
      // A key that an earlier given line holds stays with that line and is reported. A key still
      // on an ungiven action's defaults is taken, and the loop below removes it from that action.
      if (owner >= 0 && owner != action && given[owner]) {
        tell(number, KeyStableName(code) + " already belongs to " + kActionInfo[owner].name);
      } else {
        keys.push_back(code);
      }
    }
    // A line without a pad item keeps the action's default button.
    int padButton = read.padGiven ? read.padButton : DefaultKeyBindings().actions[action].padButton;
    const int padOwner = result.ActionOfPadButton(padButton);
    // A button that a given line already holds stays there, and this action gets none.
    if (padOwner >= 0 && padOwner != action && given[padOwner]) {
      tell(number, KeyStableName(kKeyCodeJoy0 + padButton) + " already belongs to " + kActionInfo[padOwner].name);
      padButton = kNoPadButton;
    }
    given[action] = true;
    SetKeys(&result.actions[action], keys);
    result.actions[action].padButton = padButton;
    // Actions still on their defaults give up what this line took.
    for (int a = 0; a < kControlActions; ++a) {
      if (given[a]) continue;
      std::vector<int> theirs = KeysOf(result.actions[a]);
      theirs.erase(std::remove_if(theirs.begin(), theirs.end(), [&](int k) { return Has(keys, k); }), theirs.end());
      SetKeys(&result.actions[a], theirs);
      if (padButton != kNoPadButton && result.actions[a].padButton == padButton) {
        result.actions[a].padButton = kNoPadButton;
      }
    }
  }
  // The line reader's problems came first; the player reads them in line order.
  if (problems) {
    // stable_sort keeps problems on the same line in the order they were found.
    std::stable_sort(problems->begin(), problems->end(),
                     [](const ControlsProblem& a, const ControlsProblem& b) { return a.line < b.line; });
  }
  return result;
}
