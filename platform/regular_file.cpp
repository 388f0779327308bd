// ReadRegularFile: open non-blocking, fstat the open descriptor (so the check and the
// read concern the same file), then read up to one byte past the limit, which tells a
// file that grew past the limit after fstat from one that fits.
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Closes the descriptor whatever path the read takes.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

RegularFile ReadRegularFile(const char* path, size_t maxBytes) {
  RegularFile result;
  Descriptor file{open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) {
    result.error = errno;
    result.status = errno == ENOENT ? RegularFileStatus::kMissing : RegularFileStatus::kFailed;
    return result;
  }
  struct stat st;
  if (fstat(file.fd, &st) != 0) {
    result.error = errno;
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.status = RegularFileStatus::kNotRegular;
    return result;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    result.status = RegularFileStatus::kTooLarge;
    return result;
  }

  std::string bytes(static_cast<size_t>(st.st_size) + 1, '\0');
  size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (filled > maxBytes) {
        result.status = RegularFileStatus::kTooLarge;
        return result;
      }
      bytes.resize(std::min(bytes.size() * 2 + 4096, maxBytes + 1));
    }
    ssize_t n = read(file.fd, &bytes[filled], bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.error = errno;
      return result;
    }
    if (n == 0) break;
    filled += static_cast<size_t>(n);
  }
  if (filled > maxBytes) {
    result.status = RegularFileStatus::kTooLarge;
    return result;
  }
  bytes.resize(filled);
  result.bytes = std::move(bytes);
  result.status = RegularFileStatus::kRead;
  return result;
}

std::string RegularFileProblem(const RegularFile& file, size_t maxBytes) {
  switch (file.status) {
    case RegularFileStatus::kRead: return std::string();
    case RegularFileStatus::kNotRegular: return "not a regular file";
    case RegularFileStatus::kTooLarge: return "larger than " + std::to_string(maxBytes) + " bytes";
    case RegularFileStatus::kMissing: return std::strerror(file.error ? file.error : ENOENT);
    case RegularFileStatus::kFailed: break;
  }
  return file.error ? std::strerror(file.error) : "cannot be read";
}
