// The controls a new player needs to know, in one place: the wording (keyboard and
// mouse, or gamepad when one is connected), the line under the title menu, and the hint
// shown at the start of the run's first game, which fades after a few seconds or at the
// first throw. Time spent paused does not count.
#pragma once
#include <string>
#include <vector>

#include "game/key_bindings.h"

struct rt_ZAP_MyApp;

// Short items ("Arrows: drive", ...) that a layout joins into as many lines as it needs,
// naming the player's keys (or pad buttons) by the names they read on them.
std::vector<std::string> ControlsHintItems(bool gamepad, const KeyBindings& bindings);
// The same for the default controls.
std::vector<std::string> ControlsHintItems(bool gamepad);

// Joins items, in order, into lines of at most maxChars characters (an item longer
// than that gets a line of its own).
std::vector<std::string> WrapHintItems(const std::vector<std::string>& items, int maxChars);

// The in-play hint's clock, in updates.
constexpr int kHintShowUpdates = 300;  // 5 s at full strength
constexpr int kHintFadeUpdates = 30;   // then a short fade

struct ControlsHint {
  bool shownOnce = false;  // the run's first game has started
  bool active = false;     // on screen (possibly fading)
  int age = 0;             // updates shown, paused ones excepted
  int lastBags = -1;       // the player's bags at the previous step; -1 = unknown

  // A game starts: the hint comes up for the run's first game only.
  void Start();
  // One update of play. A drop in the player's bags is a throw, which starts the fade.
  void Step(bool paused, int playerBags);
  // 1 while shown in full, falling to 0 over the fade; 0 once gone.
  float Alpha() const;
};

// One update of the in-play hint: steps its clock and draws it over the field, low in
// the middle, unless the game is paused or over.
void ZapControlsHintUpdate(rt_ZAP_MyApp* game);
// Whether joystick 0 is connected, as the wording depends on it.
bool ZapGamepadPresent();
