// The controls screen: every action with its keys and gamepad button, where a player
// picks a place (by keys, pointer or gamepad), presses the new key or button to put
// there (Esc cancels), restores the defaults or goes back. Opened from the title menu
// and from the pause menu, drawn instead of them while open; every change is saved.
#pragma once

struct rt_ZAP_MyApp;

// The screen's cursor: an action row and one of its places, or a button of the last row.
struct ControlsScreen {
  bool open = false;
  int row = 0;           // 0 .. kControlActions - 1, or kControlsButtonRow
  int column = 0;        // a kControlsColumn place on an action row; a kControlsButton on the last
  bool waiting = false;  // for the key or button to put in the chosen place
  bool armed = false;    // waiting, and every key and button was up since: the next press counts
};

// Places of an action row.
constexpr int kColumnFirstKey = 0, kColumnSecondKey = 1, kColumnPadButton = 2;
constexpr int kControlsColumns = 3;
// The last row: its two buttons.
constexpr int kControlsButtonRow = 6;
constexpr int kButtonDefaults = 0, kButtonBack = 1;

// Opens the screen with its cursor on the first place; the caller plays its own sound.
void ZapOpenControlsScreen(rt_ZAP_MyApp* game);
// One update: records the screen and acts on the input.
void ZapControlsScreenUpdate(rt_ZAP_MyApp* game);
// Where the title menu opens the screen from the keyboard or pad without a pointer: a
// key or button no action holds (Tab, the pad's Back button).
bool ZapControlsOpenerPressed(rt_ZAP_MyApp* game);
