// The configuration folder's rules.
#include "host/config_folder.h"

#include <cstdlib>

#include "platform/install_paths.h"

namespace {

// Always followed by the file name, so the folder name ends in a slash.
constexpr const char* kConfigSubfolder = "zorblat/";

// "/h" becomes "/h/"; an empty value becomes "/".
std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

}  // namespace

// With XDG_CONFIG_HOME "/c": "/c/zorblat/board.conf". A relative value such as "cfg" is skipped
// and HOME is tried next.
std::string ConfigFilePathFor(const char* fileName, bool installed, const char* xdgConfigHome, const char* home) {
  if (!installed) return fileName;
  // The XDG rules ignore a relative value.
  if (xdgConfigHome && xdgConfigHome[0] == '/') return WithSlash(xdgConfigHome) + kConfigSubfolder + fileName;
  if (home && home[0] == '/') return WithSlash(home) + ".config/" + kConfigSubfolder + fileName;
  return fileName;
}

std::string ConfigFilePath(const char* fileName) {
  return ConfigFilePathFor(fileName, RunningFromInstall(), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}
