// Where the controls screen puts its title, its table of actions and places, its two
// buttons and its help line, for any logical screen: the text shrinks to fit a narrow
// or short window and grows on a large one. Pure arithmetic, checked by the tests.
#pragma once

#include "game/key_bindings.h"

struct ControlsBox {
  float left = 0, top = 0, width = 0, height = 0;
  bool Holds(float x, float y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

struct ControlsScreenLayout {
  float textSize = 1;   // draw size of the table's text
  float titleX = 0, titleY = 0, titleSize = 1;
  float headerY = 0;    // centre line of the column headings
  float nameX = 0;      // left edge of the action names
  ControlsBox cells[kControlActions][3];  // per action: first key, second key, pad button
  ControlsBox buttons[2];                 // Defaults, Back
  float helpY = 0;      // centre line of the help line, centred on the screen
  int cellChars[3] = {};  // characters each place's column holds
};

// Characters of the table's columns: action names, the two key places, the pad button.
constexpr int kNameChars = 8, kFirstKeyChars = 10, kSecondKeyChars = 16, kPadChars = 6;

ControlsScreenLayout MakeControlsScreenLayout(float width, float height, float charWidth, float charHeight);
