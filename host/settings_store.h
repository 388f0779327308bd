// Where the player's settings are kept between runs (settings.conf, in the config
// folder, beside controls.conf and kept the same way). The text's meaning belongs to
// the game. A replay stands in for the file with the text it was recorded with.
#pragma once
#include <string>

#include "host/conf_store.h"

constexpr const char* kSettingsFileName = "settings.conf";

std::string SettingsFilePath();  // for this process (host/config_folder.h)
// The one store of the file: loads, saves, and a replay's text in its stead.
ConfStore& SettingsStore();
