// Where the settings screen puts its title, its value rows (name, "-", the value, "+":
// two volumes and the flashing switch) and its Back button, for any logical screen: the text fits a small window and grows
// on a large one. Pure arithmetic, checked by the tests.
#pragma once

#include "game/controls_screen_layout.h"  // ControlsBox

// The rows of the settings screen, top to bottom.
constexpr int kSettingsRowMusic = 0, kSettingsRowEffects = 1, kSettingsRowFlashing = 2, kSettingsRowBack = 3;
constexpr int kSettingsRows = 4;
constexpr int kSettingsValueRows = 3;   // every row with "-" and "+", above Back

struct SettingsScreenLayout {
  float textSize = 1;
  float titleX = 0, titleY = 0, titleSize = 1;
  float nameX = 0;                          // left edge of the row names
  float rowY[kSettingsValueRows] = {};      // centre lines of the value rows
  ControlsBox row[kSettingsValueRows];      // the whole row, for the highlight
  ControlsBox less[kSettingsValueRows];     // "-"
  ControlsBox more[kSettingsValueRows];     // "+"
  float valueX = 0;                         // centre of the value between them
  ControlsBox back;
  float helpY = 0;                          // centre line of the help line
};

SettingsScreenLayout MakeSettingsScreenLayout(float width, float height, float charWidth, float charHeight);
