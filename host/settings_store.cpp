// The settings file: its place and its one store.
#include "host/settings_store.h"

#include "host/config_folder.h"

std::string SettingsFilePath() { return ConfigFilePath(kSettingsFileName); }

ConfStore& SettingsStore() {
  static ConfStore store;
  return store;
}
