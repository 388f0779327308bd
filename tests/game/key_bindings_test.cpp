// Key bindings as data: the defaults, assigning a key or pad button (a key another
// action holds swaps over, never sits on two actions), and the controls.conf text: its
// round trip and what a hand-edited or damaged file still gives.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "devices/input.h"
#include "game/constants.h"
#include "game/key_bindings.h"

namespace {

// Fills key places from place 0 in the given order; later places keep the values of a
// default-constructed ActionBinding, so Binding({'W'}, 9) is one key, then those defaults, with
// pad button 9.
ActionBinding Binding(std::vector<int> keys, int pad) {
  ActionBinding b;
  for (size_t i = 0; i < keys.size(); ++i) b.keys[i] = keys[i];
  b.padButton = pad;
  return b;
}

// Lists every key place, empty ones included, then the pad button, so a failure message shows
// exactly which place differs.
std::string Show(const ActionBinding& b) {
  std::string s = "[";
  for (int k : b.keys) s += std::to_string(k) + " ";
  return s + "pad " + std::to_string(b.padButton) + "]";
}

// No key and no pad button is bound to two actions.
void ExpectNoDuplicates(const KeyBindings& b, const std::string& what) {
  // Keys and pad buttons are collected in separate sets, so a key code and a pad button with the
  // same number never count as a clash; insert(...).second is false only when the value was
  // already present.
  std::set<int> keys, pads;
  for (const ActionBinding& a : b.actions) {
    for (int k : a.keys) {
      // Empty places (kNoKey) are skipped, so any number of actions may have unused places without
      // failing.
      if (k != kNoKey) { EXPECT_TRUE(keys.insert(k).second) << what << ": key " << k << " bound twice"; }
    }
    if (a.padButton != kNoPadButton) { EXPECT_TRUE(pads.insert(a.padButton).second) << what << ": pad " << a.padButton; }
  }
}

// Each row is checked three ways: the whole binding, the action's name, and the logical play key
// it drives.
TEST(KeyBindings, DefaultsAreTheDesignTableAndDriveTheSameLogicalKeys) {
  const KeyBindings d = DefaultKeyBindings();
  const struct {
    int action;
    const char* name;
    int playKey;
    std::vector<int> keys;
    int pad;
  } rows[] = {
      {kActionForward, "forward", kPlayKeyUp, {kKeyUp, 'W'}, 9},
      {kActionBack, "back", kPlayKeyDown, {kKeyDown, 'S'}, 11},
      {kActionLeft, "left", kPlayKeyLeft, {kKeyLeft, 'A'}, 8},
      {kActionRight, "right", kPlayKeyRight, {kKeyRight, 'D'}, 10},
      {kActionFire, "fire", kPlayKeyFire, {kKeySpace, 'Z', 'J', kKeyEnter}, 0},
      {kActionPause, "pause", kPlayKeyBack, {kKeyEscape, kKeyDelete, kKeyBackspace}, 7},
  };
  for (const auto& r : rows) {
    // Comparing whole ActionBindings means the places after the listed keys must also hold what
    // Binding leaves there, so a stray extra key fails.
    EXPECT_EQ(d.actions[r.action], Binding(r.keys, r.pad)) << r.name << ": " << Show(d.actions[r.action]);
    EXPECT_STREQ(ActionName(r.action), r.name);
    EXPECT_EQ(ActionPlayKey(r.action), r.playKey) << r.name;
  }
  ExpectNoDuplicates(d, "defaults");
}

// Every case starts from the defaults. The cases show the rule: assigning a place drops every key
// after it, and a key taken from another action is replaced there by the key that left the place.
// For example, Delete as fire's second gives fire {Space, Delete}; Z, which left that place, goes
// to pause in Delete's old spot, and J and Enter are dropped.
TEST(KeyBindings, AssigningKeysSwapsInsteadOfDuplicating) {
  struct Case {
    const char* what;
    int action, place, code;
    // The changed actions afterwards; every other action keeps its defaults.
    std::vector<std::pair<int, ActionBinding>> changed;
  };
  // Named so the expected bindings show these buttons stay unchanged by key assignment.
  const int pf = 0, pp = 7;  // default pad buttons of fire and pause
  const Case cases[] = {
      {"a free key as fire's first: Space is let go", kActionFire, kFirstKey, 'F',
       {{kActionFire, Binding({'F', 'Z', 'J', kKeyEnter}, pf)}}},
      {"a free key as fire's second replaces all after the first", kActionFire, kSecondKey, 'F',
       {{kActionFire, Binding({kKeySpace, 'F'}, pf)}}},
      {"forward's W as fire's first: forward gets Space", kActionFire, kFirstKey, 'W',
       {{kActionFire, Binding({'W', 'Z', 'J', kKeyEnter}, pf)}, {kActionForward, Binding({kKeyUp, kKeySpace}, 9)}}},
      {"left's Left as right's second: left gets D", kActionRight, kSecondKey, kKeyLeft,
       {{kActionRight, Binding({kKeyRight, kKeyLeft}, 10)}, {kActionLeft, Binding({'D', 'A'}, 8)}}},
      {"an action's own second key as its first: the two change places", kActionForward, kFirstKey, 'W',
       {{kActionForward, Binding({'W', kKeyUp}, 9)}}},
      {"fire's Enter as its first: Space takes Enter's place", kActionFire, kFirstKey, kKeyEnter,
       {{kActionFire, Binding({kKeyEnter, 'Z', 'J', kKeySpace}, pf)}}},
      {"the key already in the place: nothing changes", kActionPause, kFirstKey, kKeyEscape, {}},
      {"pause's Delete as fire's second: pause gets Z", kActionFire, kSecondKey, kKeyDelete,
       {{kActionFire, Binding({kKeySpace, kKeyDelete}, pf)}, {kActionPause, Binding({kKeyEscape, 'Z', kKeyBackspace}, pp)}}},
      {"no key: nothing changes", kActionFire, kFirstKey, kNoKey, {}},
      {"no such action: nothing changes", kControlActions, kFirstKey, 'F', {}},
      {"no such place: nothing changes", kActionFire, 2, 'F', {}},
  };
  for (const Case& c : cases) {
    const KeyBindings after = AssignKey(DefaultKeyBindings(), c.action, c.place, c.code);
    KeyBindings want = DefaultKeyBindings();
    // Only the listed actions are overridden; each other action is expected to match the defaults
    // exactly.
    for (const auto& [action, binding] : c.changed) want.actions[action] = binding;
    for (int a = 0; a < kControlActions; ++a) {
      EXPECT_EQ(after.actions[a], want.actions[a]) << c.what << ": " << ActionName(a) << " " << Show(after.actions[a]);
    }
    // Checked in every case, including the ones that are expected to change nothing.
    ExpectNoDuplicates(after, c.what);
  }
}

// When the taking place was empty, there is no key to hand back, so the old owner just loses the
// key and its remaining keys close up.
TEST(KeyBindings, AKeyTakenFromAnEmptyPlaceLeavesItsOldActionWithoutIt) {
  KeyBindings b = DefaultKeyBindings();
  // Back starts with only Down, so its second place is empty.
  b.actions[kActionBack] = Binding({kKeyDown}, 11);  // no second key
  const KeyBindings after = AssignKey(b, kActionBack, kSecondKey, kKeyUp);
  EXPECT_EQ(after.actions[kActionBack], Binding({kKeyDown, kKeyUp}, 11));
  EXPECT_EQ(after.actions[kActionForward], Binding({'W'}, 9));  // Up is gone, W moves first
}

TEST(KeyBindings, PadButtonsSwapAndRestoringDefaultsUndoesEverything) {
  // Pad buttons swap the way keys do: fire takes 7 and pause receives fire's old 0.
  KeyBindings b = AssignPadButton(DefaultKeyBindings(), kActionFire, 7);  // Start, pause's
  EXPECT_EQ(b.actions[kActionFire].padButton, 7);
  EXPECT_EQ(b.actions[kActionPause].padButton, 0);  // gets fire's A
  b = AssignPadButton(b, kActionForward, 20);  // a raw button no action had
  EXPECT_EQ(b.actions[kActionForward].padButton, 20);
  // kJoyButtons is one past the highest accepted button, so this call, like the -1 that follows,
  // returns the bindings unchanged.
  EXPECT_EQ(AssignPadButton(b, kActionForward, kJoyButtons), b);  // past the device's buttons
  EXPECT_EQ(AssignPadButton(b, kActionForward, -1), b);
  ExpectNoDuplicates(b, "after pad changes");
  b = AssignKey(b, kActionFire, kFirstKey, 'Q');
  EXPECT_NE(b, DefaultKeyBindings());
  // A copy compares equal, so the EXPECT_NE above is caused by the key change and not by identity.
  EXPECT_EQ(DefaultKeyBindings(), KeyBindings(DefaultKeyBindings()));
}

// The bindings are changed so the text must name sign keys, function keys, modifiers, a raw pad
// button and an action bound to nothing.
TEST(ControlsText, RoundTripKeepsEveryBinding) {
  KeyBindings b = DefaultKeyBindings();
  b = AssignKey(b, kActionFire, kFirstKey, kKeyComma);  // a sign key, named in words
  // kKeyF1 + 4 is written as F5 in the text, as the find below checks.
  b = AssignKey(b, kActionFire, kSecondKey, kKeyF1 + 4);
  b = AssignKey(b, kActionLeft, kFirstKey, kKeyShift);
  b = AssignKey(b, kActionPause, kSecondKey, kKeyGrave);
  b = AssignPadButton(b, kActionRight, 31);
  b.actions[kActionBack] = Binding({}, kNoPadButton);  // nothing at all
  const std::string text = FormatKeyBindings(b);
  std::vector<ControlsProblem> problems;
  EXPECT_EQ(ParseKeyBindings(text, &problems), b) << text;
  EXPECT_TRUE(problems.empty()) << text;
  // Keys are listed by name and separated by commas, followed by a pad item; fire keeps its
  // default button 0, which is written as A.
  EXPECT_NE(text.find("fire = Comma, F5, pad A\n"), std::string::npos) << text;
  // An action with no keys and no button still gets its own line, so parsing it cannot fall back
  // to the defaults.
  EXPECT_NE(text.find("back = pad none\n"), std::string::npos) << text;
  // The defaults too, and an empty file gives them.
  EXPECT_EQ(ParseKeyBindings(FormatKeyBindings(DefaultKeyBindings()), nullptr), DefaultKeyBindings());
  EXPECT_EQ(ParseKeyBindings("", nullptr), DefaultKeyBindings());
}

// Case is ignored, blanks around items and '=' are ignored, and comment lines, blank lines and CR
// before LF are all accepted without any problem being reported.
TEST(ControlsText, HandEditedLinesAreReadLeniently) {
  const std::string text =
      "  # a comment\r\n"
      "\n"
      "FIRE=f ,  space,PAD   b\r\n"  // any case, blanks anywhere, Windows line ends
      "left = leftbracket, pad 17\n"
      "forward = W\n"               // no pad item: the default button stays
      "back = S, Pad  None\n";      // no button at all
  std::vector<ControlsProblem> problems;
  const KeyBindings b = ParseKeyBindings(text, &problems);
  EXPECT_TRUE(problems.empty());
  // Button 1 is named B; the keys on a line replace every key of that action.
  EXPECT_EQ(b.actions[kActionFire], Binding({'F', kKeySpace}, 1));
  EXPECT_EQ(b.actions[kActionLeft], Binding({kKeyLeftBracket}, 17));
  // Forward's default Up is gone, but with no pad item its default button 9 stays.
  EXPECT_EQ(b.actions[kActionForward], Binding({'W'}, 9));
  EXPECT_EQ(b.actions[kActionBack], Binding({'S'}, kNoPadButton));
}

// Each damaged line is placed between two good lines, so the test shows that a bad line is skipped
// on its own and line counting still reaches 2.
TEST(ControlsText, DamagedLinesAreSkippedAndNamedTheRestLoads) {
  struct Case {
    const char* what;
    std::string line;       // put as line 2, between two good lines
    std::string problem;    // start of what is told about line 2
  };
  const Case cases[] = {
      {"unknown action", "jump = Space", "unknown action \"jump\""},
      {"unknown key", "back = Down, Hyperspace", "unknown key \"Hyperspace\""},
      {"unknown pad button", "back = Down, pad Z", "unknown key \"pad Z\""},
      {"no equals sign", "back Down", "no \"=\""},
      {"duplicate line", "fire = Q", "fire given twice"},
      {"five keys", "back = A, B, C, D, E", "more than 4 keys"},
      {"two pad buttons", "back = pad A, pad B", "more than one pad button"},
      {"a button and none", "back = pad none, pad B", "more than one pad button"},
      {"binary garbage", std::string("\x01\xff\xfe=\x7f\x80", 6), "not text"},
      {"a NUL byte", std::string("back = Down\0", 12), "not text"},
  };
  for (const Case& c : cases) {
    const std::string text = "fire = X\n" + c.line + "\nright = Y, pad 3\n";
    std::vector<ControlsProblem> problems;
    const KeyBindings b = ParseKeyBindings(text, &problems);
    ASSERT_EQ(problems.size(), 1u) << c.what;
    EXPECT_EQ(problems[0].line, 2) << c.what;
    // rfind(prefix, 0) == 0 checks that the message starts with the expected text.
    EXPECT_EQ(problems[0].what.rfind(c.problem, 0), 0u) << c.what << ": " << problems[0].what;
    // The good lines around it are used; the skipped one changes nothing.
    EXPECT_EQ(b.actions[kActionFire], Binding({'X'}, 0)) << c.what;
    EXPECT_EQ(b.actions[kActionRight], Binding({'Y'}, 3)) << c.what;
    // Back is untouched even in the cases that named it, because the whole bad line is rejected,
    // not just its bad item.
    EXPECT_EQ(b.actions[kActionBack], DefaultKeyBindings().actions[kActionBack]) << c.what;
    ExpectNoDuplicates(b, c.what);
  }
}

// Fire gets W and Start (button 7). The left line's W and Start are each refused with a problem,
// so left is left with Q and no button. Its default 8 is also lost, because the line named a pad
// item.
TEST(ControlsText, AKeyTwoLinesClaimStaysWithTheFirstAndDefaultsGiveWay) {
  std::vector<ControlsProblem> problems;
  const KeyBindings b = ParseKeyBindings("fire = W, pad Start\nleft = W, Q, pad Start\n", &problems);
  EXPECT_EQ(b.actions[kActionFire], Binding({'W'}, 7));
  EXPECT_EQ(b.actions[kActionLeft], Binding({'Q'}, kNoPadButton));
  // Forward and pause, still on their defaults, lose W and Start to fire.
  EXPECT_EQ(b.actions[kActionForward], Binding({kKeyUp}, 9));
  EXPECT_EQ(b.actions[kActionPause].padButton, kNoPadButton);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].line, 2);
  EXPECT_EQ(problems[0].what, "W already belongs to fire");
  EXPECT_EQ(problems[1].what, "pad Start already belongs to fire");
  ExpectNoDuplicates(b, "two claims");
}

// Input past kMaxControlsBytes is ignored: the run of '#' (read as a comment) fills the limit, so
// the left line after it is never reached and left keeps its defaults.
TEST(ControlsText, OnlyTheFirstPartOfAHugeFileIsRead) {
  std::string text = "fire = X\n";
  text += std::string(kMaxControlsBytes, '#');
  text += "\nleft = Y\n";
  const KeyBindings b = ParseKeyBindings(text, nullptr);
  EXPECT_EQ(b.actions[kActionFire], Binding({'X'}, 0));
  EXPECT_EQ(b.actions[kActionLeft], DefaultKeyBindings().actions[kActionLeft]);
}

}  // namespace
