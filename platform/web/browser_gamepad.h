// The browser's gamepad in the raw joystick layout the desktop's gamepad fills
// (platform/gamepad_layout.h), so a pad drives, throws and pauses on the page as it does
// on the desktop. A pad the browser maps to its "standard" layout is translated; any
// other is passed on as the browser reports it, as the desktop does for a raw joystick.
#pragma once

// The first connected pad's axes and buttons, at most max of each; the counts written
// (0 when no pad is connected or the browser offers no Gamepad API).
int BrowserGamepadAxes(float* axes, int max);
int BrowserGamepadButtons(unsigned char* buttons, int max);
