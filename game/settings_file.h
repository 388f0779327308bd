// The player's settings between runs: read from settings.conf at creation (a damaged
// file gives what it can and one line on standard error naming the file and lines; the
// game always goes on) and written after every change on the settings screen.
#pragma once
#include <string>

#include "game/player_settings.h"

PlayerSettings LoadPlayerSettingsFile(const std::string& path);
// Writes the settings to path; false (and one line on standard error) when it failed.
bool SavePlayerSettingsFile(const std::string& path, const PlayerSettings& settings);
