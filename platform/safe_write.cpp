// SafeWriteFile: mkostemp (O_CREAT|O_EXCL: it never opens what is already there, a
// link included) with a suffix the stale-temporary sweep knows, then write, fsync,
// close and rename.
#include "platform/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The mode for the new file: lstat, so that a link at the name tells nothing.
mode_t ModeFor(const struct stat* existing, mode_t freshMode) {
  if (existing && S_ISREG(existing->st_mode) && existing->st_uid == geteuid()) return existing->st_mode & 0777;
  return freshMode;
}

bool WriteAll(int fd, const unsigned char* data, size_t size, int* error) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *error = n < 0 ? errno : ENOSPC;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

int SafeWriteFile(const char* path, const void* data, size_t size, mode_t freshMode, int* errorOut) {
  int ignored = 0;
  int& error = errorOut ? *errorOut : ignored;
  struct stat st;
  const bool exists = lstat(path, &st) == 0;
  // A file the user made read-only stays as it is.
  if (exists && S_ISREG(st.st_mode) && access(path, W_OK) != 0) {
    error = errno;
    return -1;
  }

  std::string temp = std::string(path) + ".XXXXXX";
  const int fd = mkostemp(&temp[0], O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  if (fchmod(fd, ModeFor(exists ? &st : nullptr, freshMode)) != 0) {
    error = errno;
    close(fd);
    unlink(temp.c_str());
    return -1;
  }
  // Bytes only fail for good when synced: the write is complete once fsync and close
  // both succeed.
  bool ok = WriteAll(fd, static_cast<const unsigned char*>(data), size, &error);
  if (ok && fsync(fd) != 0) ok = false, error = errno;
  if (close(fd) != 0 && ok) ok = false, error = errno;
  if (!ok) {
    unlink(temp.c_str());
    return -2;
  }
  if (std::rename(temp.c_str(), path) != 0) {
    error = errno;
    unlink(temp.c_str());
    return -1;
  }
  return 0;
}
