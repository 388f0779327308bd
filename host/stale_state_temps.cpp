// RemoveStaleStateTemps: one pass over the state folder.
#include "host/stale_state_temps.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "host/state_folder_lock.h"

namespace {

// mkstemp's suffix: six characters from [A-Za-z0-9].
bool IsTempSuffix(const char* suffix) {
  // The loop stops at the first character outside [A-Za-z0-9], so a suffix shorter than six ends
  // at its '\0' and fails before anything past it is read.
  for (int i = 0; i < 6; ++i) {
    char c = suffix[i];
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!ok) return false;
  }
  return suffix[6] == '\0';
}

}  // namespace

int RemoveStaleStateTemps(const std::string& statePath, long long now) {
  const std::string folder = StateFolderOf(statePath);
  const size_t slash = statePath.rfind('/');
  // Only the file's own name is matched: "/home/u/.corvidstate" gives ".corvidstate.", and a bare
  // name is used whole.
  const std::string prefix = (slash == std::string::npos ? statePath : statePath.substr(slash + 1)) + ".";
  DIR* dir = opendir(folder.c_str());
  // A folder that cannot be opened removes nothing and reports 0.
  if (!dir) return 0;
  int removed = 0;
  const int dirFd = dirfd(dir);
  while (dirent* entry = readdir(dir)) {
    const char* name = entry->d_name;
    // Compares at most strlen(name) characters, so a name shorter than the prefix gives a mismatch
    // and is skipped.
    if (prefix.compare(0, prefix.size(), name, std::min(prefix.size(), strlen(name))) != 0) continue;
    if (strlen(name) != prefix.size() + 6 || !IsTempSuffix(name + prefix.size())) continue;
    struct stat st;
    // Not following links means a symlink shows as a link, which the regular-file test then
    // rejects.
    if (fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != getuid()) continue;
    // For example, with now 1000 and mtime 950, the age is 50, under 60, so the file is kept.
    if (now - static_cast<long long>(st.st_mtime) < kStaleTempSeconds) continue;
    if (unlinkat(dirFd, name, 0) == 0) ++removed;
  }
  closedir(dir);
  return removed;
}
