// rt_input: the game-facing input module. (So far only its device global.)
// Relies on the input device (devices/input.h).
#pragma once
#include "devices/input.h"

extern gxtkInput* rt_input_device;  // set once when the app device is created
