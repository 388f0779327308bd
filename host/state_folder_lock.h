// Serialises the state-file work of several copies of the game that share one state
// folder: each save re-reads the file and writes it back while holding the folder's
// lock, so no copy writes over what another filed in between.
#pragma once
#include <string>

// Long enough for any real save (a few hundred bytes and a sync); a copy that holds
// the lock longer is stuck, and the save then goes ahead without it.
constexpr double kStateLockWaitSeconds = 3.0;

// flock on the folder itself: it needs no extra file, and the kernel drops it when a
// copy dies holding it.
class StateFolderLock {
 public:
  // Locks the folder holding statePath ("." for a bare name), waiting up to
  // waitSeconds. A folder that cannot be opened or locked in time is not locked.
  explicit StateFolderLock(const std::string& statePath, double waitSeconds = kStateLockWaitSeconds);
  ~StateFolderLock();
  StateFolderLock(const StateFolderLock&) = delete;
  StateFolderLock& operator=(const StateFolderLock&) = delete;

  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

// The folder part of a state path: everything up to its last '/', else ".".
std::string StateFolderOf(const std::string& statePath);
