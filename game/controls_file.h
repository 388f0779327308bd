// The player's controls between runs: read from controls.conf at creation (a damaged
// file gives what it can and one line on standard error; the game always goes on) and
// written after every change on the controls screen.
#pragma once
#include <string>

#include "game/key_bindings.h"

// The bindings in the file at path, defaults where it says nothing or cannot be read;
// what was left out is told on standard error in one line naming the file and lines.
KeyBindings LoadKeyBindingsFile(const std::string& path);
// Writes the bindings to path; false (and one line on standard error) when it failed.
bool SaveKeyBindingsFile(const std::string& path, const KeyBindings& bindings);
