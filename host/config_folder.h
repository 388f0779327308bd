// Where the game's small configuration files live: beside the state file (the working
// directory) when the game runs from its folder, and in the user's XDG config folder
// for an install.
#pragma once
#include <string>

// fileName in the working directory, or for an install in "$XDG_CONFIG_HOME/zorblat/"
// (an absolute value only), else "$HOME/.config/zorblat/", else the working directory.
// Pure: the caller passes the variables (null when unset).
std::string ConfigFilePathFor(const char* fileName, bool installed, const char* xdgConfigHome, const char* home);
// The same for this process, from its environment.
std::string ConfigFilePath(const char* fileName);
