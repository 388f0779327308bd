// The settings screen: music and effects volume, each changed in steps of 10 % and
// applied at once, and Back. Worked by keys and gamepad (up/down pick a row, left/right
// change it, fire on Back or the back key closes), pointer and touch ("-" and "+"
// beside each value). Opened from the title menu and from the pause menu, drawn
// instead of them while open; every change is saved to settings.conf.
#pragma once

struct rt_ZAP_MyApp;

struct SettingsScreen {
  bool open = false;
  int row = 0;  // the chosen row, a kSettingsRow value (game/settings_screen_layout.h)
};

// Opens the screen with the first row chosen; the caller plays its own sound.
void ZapOpenSettingsScreen(rt_ZAP_MyApp* game);
// One update: acts on the input and records the screen.
void ZapSettingsScreenUpdate(rt_ZAP_MyApp* game);
// Where the title menu opens the screen from the keyboard or pad without a pointer: a
// key or button no action holds (F2, the pad's left bumper).
bool ZapSettingsOpenerPressed(rt_ZAP_MyApp* game);
