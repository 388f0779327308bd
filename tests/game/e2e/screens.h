// What the end-to-end tests recognise on a screenshot of the real game.
#pragma once
#include "xwd_image.h"

// The loading screen: its dark blue-grey background at the top and bottom of the left
// edge and its orange band across the middle.
bool IsLoadingScreen(const Screenshot& shot);

// The title menu: the violet night sky down the top of its left edge.
bool IsTitleMenu(const Screenshot& shot);

// The playfield: the green field at the four corners' insides (the shaded backdrop is
// drawn over a clear to (40, 100, 40), so green clearly leads the other two channels).
bool IsPlayfield(const Screenshot& shot);

// The pause menu's orange panel, left of the resume button in the middle.
bool IsPauseMenu(const Screenshot& shot);

// The game-over overlay: the yellow bar that grows in from the left at 0.45 of H.
bool IsGameOver(const Screenshot& shot);

// Below the score line (top 40 rows): the player's tank by its yellow (computer tanks
// come in other colours), and the red health hearts every tank carries. How many such
// pixels, and where their middle is.
struct Blob {
  int pixels = 0;
  double x = 0, y = 0;
};
Blob PlayerTank(const Screenshot& shot);
Blob Hearts(const Screenshot& shot);
