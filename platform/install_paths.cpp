// Data and state locations for an installed game, found from /proc/self/exe so a
// relocated install still works; nothing here is fixed at build time.
#include "platform/install_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

constexpr const char* kWorkingDataFolder = "./data/";
constexpr const char* kInstallDataSuffix = "share/zorblat/data/";
constexpr const char* kStateSubfolder = "zorblat/";

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string OwnExecutable() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return std::string();
  return std::string(buffer, static_cast<size_t>(n));
}

struct Choice {
  std::string folder;
  bool installed = false;
};

const Choice& Chosen() {
  static const Choice choice = [] {
    Choice c;
    c.folder = kWorkingDataFolder;
    if (IsFolder("data")) return c;
    std::string installed = InstallDataFolderFor(OwnExecutable());
    if (!installed.empty() && IsFolder(installed)) {
      c.folder = installed;
      c.installed = true;
    }
    return c;
  }();
  return choice;
}

std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

}  // namespace

const std::string& DataFolder() { return Chosen().folder; }

bool RunningFromInstall() { return Chosen().installed; }

std::string InstallDataFolderFor(const std::string& executable) {
  // Drop the file name, then the bin/ or games/ folder: what remains is the prefix.
  size_t name = executable.rfind('/');
  if (name == std::string::npos || name == 0) return std::string();
  size_t bin = executable.rfind('/', name - 1);
  if (bin == std::string::npos) return std::string();
  return executable.substr(0, bin + 1) + kInstallDataSuffix;
}

std::string UserStateFolder(const char* xdgDataHome, const char* home) {
  // The XDG rules ignore a relative value.
  if (xdgDataHome && xdgDataHome[0] == '/') return WithSlash(xdgDataHome) + kStateSubfolder;
  if (home && home[0] == '/') return WithSlash(home) + ".local/share/" + kStateSubfolder;
  return std::string();
}

bool MakeFolders(const std::string& folder) {
  if (folder.empty()) return false;
  for (size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
    std::string part = folder.substr(0, slash);
    if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  return IsFolder(folder);
}
