// Where the settings screen puts its title, its volume rows (name, "-", the value, "+")
// and its Back button, for any logical screen: the text fits a small window and grows
// on a large one. Pure arithmetic, checked by the tests.
#pragma once

#include "game/controls_screen_layout.h"  // ControlsBox

// The rows of the settings screen, top to bottom.
constexpr int kSettingsRowMusic = 0, kSettingsRowEffects = 1, kSettingsRowBack = 2;
constexpr int kSettingsRows = 3;
constexpr int kSettingsVolumeRows = 2;

struct SettingsScreenLayout {
  float textSize = 1;
  float titleX = 0, titleY = 0, titleSize = 1;
  float nameX = 0;                          // left edge of the row names
  float rowY[kSettingsVolumeRows] = {};     // centre lines of the volume rows
  ControlsBox row[kSettingsVolumeRows];     // the whole row, for the highlight
  ControlsBox less[kSettingsVolumeRows];    // "-"
  ControlsBox more[kSettingsVolumeRows];    // "+"
  float valueX = 0;                         // centre of the value between them
  ControlsBox back;
  float helpY = 0;                          // centre line of the help line
};

SettingsScreenLayout MakeSettingsScreenLayout(float width, float height, float charWidth, float charHeight);
