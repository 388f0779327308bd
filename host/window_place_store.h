// Where the window's place is kept between runs, and its reading and saving. The file
// sits beside the state file when the game runs from its folder, and in the user's
// XDG config folder for an install; it is saved the way the state file is.
#pragma once
#include <optional>
#include <string>

#include "platform/window_place.h"

// kWindowPlaceFileName in the working directory, or for an install in
// "$XDG_CONFIG_HOME/zorblat/" (an absolute value only), else "$HOME/.config/zorblat/",
// else the working directory. Pure: the caller passes the variables (null when unset).
std::string WindowPlacePathFor(bool installed, const char* xdgConfigHome, const char* home);
std::string WindowPlacePath();  // for this process, from its environment

// The saved place; nothing when the file is missing, unreadable, not a regular file
// (a FIFO is never waited on), larger than kMaxWindowPlaceBytes or does not hold a
// whole place.
std::optional<WindowPlace> LoadWindowPlace(const std::string& path);

// Replaces the file atomically, making its folders; a fresh file in the user's folder
// is the owner's alone. 0 on success; -1 when it cannot be written, -3 when the place
// would not read back (out of bounds) and nothing was written.
int SaveWindowPlace(const std::string& path, const WindowPlace& place);
