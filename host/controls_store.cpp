// The controls file: its place, reading and saving.
#include "host/controls_store.h"

#include "host/config_folder.h"
#include "host/state_file.h"

std::string ControlsFilePath() { return ConfigFilePath(kControlsFileName); }

RegularFile LoadControlsText(const std::string& path, size_t maxBytes) {
  return ReadRegularFile(path.c_str(), maxBytes);
}

int SaveControlsText(const std::string& path, const std::string& text) {
  // The text is ASCII (names only); decoding keeps it byte for byte.
  const String decoded = String::Load(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  return SaveStateFile(path, decoded);
}
