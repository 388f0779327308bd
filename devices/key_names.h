// Names of the program's key codes. Each bindable key has one stable name, which
// files hold: printing keys are named by their place on a US keyboard ("W", "Comma"),
// so a file stays right when the keyboard layout changes; other keys by what they
// are ("Space", "Esc", "F5"); joystick 0 buttons by the gamepad's button ("pad A").
// What a player reads is the shown name: the layout's own character for a printing
// key ("Z" for the W place on AZERTY), the stable name otherwise.
#pragma once
#include <string>

// Prefix of a joystick button's stable name ("pad A", "pad 20").
constexpr const char* kPadNamePrefix = "pad ";

// The stable name, or "" for a code no player can bind (mouse, touches, unknown keys).
std::string KeyStableName(int code);
// The code of a stable name, any letter case, blanks between "pad" and the button
// allowed, and any pad button also by its number ("pad 0" is "pad A"); 0 when nothing
// is called that.
int KeyCodeNamed(const std::string& name);
// The name a player reads: see the top of this file. A gamepad button's is the
// button alone ("A", "Start").
std::string KeyShownName(int code);

// What the keyboard layout names the printing keys now, as a table a replay keeps and
// plays back with (platform/key_layout_table.h).
std::string KeyLayoutNamesNow();

// The key types a letter: left out of the keys an iCade cabinet may also press.
bool KeyIsLetter(int code);
// A code of joystick 0's buttons.
bool KeyIsPadButton(int code);
