// The window place file: its location and whole-file reading and saving.
#include "host/window_place_store.h"

#include "host/config_folder.h"
#include "host/state_file.h"
#include "platform/regular_file.h"

std::string WindowPlacePathFor(bool installed, const char* xdgConfigHome, const char* home) {
  return ConfigFilePathFor(kWindowPlaceFileName, installed, xdgConfigHome, home);
}

std::string WindowPlacePath() { return ConfigFilePath(kWindowPlaceFileName); }

std::optional<WindowPlace> LoadWindowPlace(const std::string& path) {
  const RegularFile file = ReadRegularFile(path.c_str(), kMaxWindowPlaceBytes);
  if (file.status != RegularFileStatus::kRead) return std::nullopt;
  return ParseWindowPlace(file.bytes);
}

int SaveWindowPlace(const std::string& path, const WindowPlace& place) {
  const std::string text = FormatWindowPlace(place);
  if (!ParseWindowPlace(text)) return -3;
  // Decoded as UTF-8 so that saving writes the same bytes back (a monitor name may hold any).
  const String decoded = String::Load(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  return SaveStateFile(path, decoded) == 0 ? 0 : -1;
}
