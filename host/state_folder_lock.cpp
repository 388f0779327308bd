// StateFolderLock: a non-blocking flock tried every few milliseconds up to a deadline,
// so a stuck copy can delay a save but never stop it.
#include "host/state_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

std::string StateFolderOf(const std::string& statePath) {
  size_t slash = statePath.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return statePath.substr(0, slash);
}

StateFolderLock::StateFolderLock(const std::string& statePath, double waitSeconds) {
  fd_ = open(StateFolderOf(statePath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
  for (;;) {
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    if (std::chrono::steady_clock::now() >= end) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

StateFolderLock::~StateFolderLock() {
  if (fd_ < 0) return;
  if (held_) flock(fd_, LOCK_UN);
  close(fd_);
}
