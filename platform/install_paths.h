// Where an installed game finds its data and keeps its state. The game runs from a
// folder holding data/ by default; when that folder has no data/, the data comes
// from share/zorblat/data/ of the prefix the executable itself was installed in,
// and the state file moves to the user's XDG data folder.
#pragma once
#include <string>

// The folder the "corvid://data/" scheme maps onto, chosen once per process:
// "./data/" when the working directory holds data/, else the install's data folder
// when it exists, else "./data/" (so a missing data folder fails as before).
const std::string& DataFolder();

// True when the data comes from an install rather than the working directory.
bool RunningFromInstall();

// "<prefix>/share/zorblat/data/" for an executable at "<prefix>/<bin>/<name>";
// empty when the path has too few parts to hold a prefix.
std::string InstallDataFolderFor(const std::string& executable);

// The state file folder for an install: "$XDG_DATA_HOME/zorblat/" when that variable
// holds an absolute path, else "$HOME/.local/share/zorblat/"; empty when neither
// can be had. Pure: the caller passes the two variables (null when unset).
std::string UserStateFolder(const char* xdgDataHome, const char* home);

// Creates folder and its missing parents (owner-only for the ones made here);
// true when it exists as a directory afterwards.
bool MakeFolders(const std::string& folder);
