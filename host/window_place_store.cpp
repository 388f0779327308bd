// The window place file: its location and whole-file reading and saving.
#include "host/window_place_store.h"

#include <cstdio>

#include "host/config_folder.h"
#include "host/state_file.h"

std::string WindowPlacePathFor(bool installed, const char* xdgConfigHome, const char* home) {
  return ConfigFilePathFor(kWindowPlaceFileName, installed, xdgConfigHome, home);
}

std::string WindowPlacePath() { return ConfigFilePath(kWindowPlaceFileName); }

std::optional<WindowPlace> LoadWindowPlace(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  // One byte past the limit tells a full-sized file from a larger one.
  std::string text(kMaxWindowPlaceBytes + 1, '\0');
  const size_t n = std::fread(&text[0], 1, text.size(), file);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed || n > kMaxWindowPlaceBytes) return std::nullopt;
  text.resize(n);
  return ParseWindowPlace(text);
}

int SaveWindowPlace(const std::string& path, const WindowPlace& place) {
  const std::string text = FormatWindowPlace(place);
  if (!ParseWindowPlace(text)) return -3;
  // Decoded as UTF-8 so that saving writes the same bytes back (a monitor name may hold any).
  const String decoded = String::Load(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  return SaveStateFile(path, decoded) == 0 ? 0 : -1;
}
