// What the end-to-end tests recognise on a screenshot of the real game.
#pragma once
#include "xwd_image.h"

// The loading screen: its dark blue-grey background at the top and bottom of the left
// edge and its orange band across the middle.
bool IsLoadingScreen(const Screenshot& shot);
