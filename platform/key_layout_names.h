// What the user's keyboard layout prints on a key: GLFW's name for the key at a
// GLFW key code's place ("z" for the W place on an AZERTY layout). Behind a
// replaceable source, so tests can play any layout without a display.
#pragma once
#include <string>

// The layout's name of the key, in UTF-8 as the library gives it; empty for keys
// that print nothing (arrows, Escape...) and while no real window is open.
std::string KeyLayoutName(int libraryKey);

// Replaces the source of names (tests); null restores the windowing library's.
using KeyLayoutNameSource = std::string (*)(int libraryKey);
void SetKeyLayoutNameSource(KeyLayoutNameSource source);
