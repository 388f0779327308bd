// Reading a small file whole without ever blocking: only a regular file is read, and
// only up to a size limit. A FIFO, a device (/dev/zero) or a directory in the file's
// place is refused at once, so nothing a user leaves under a known name can stall the
// game or make it read without end.
#pragma once
#include <cstddef>
#include <string>

enum class RegularFileStatus {
  kRead,        // bytes hold the whole file
  kMissing,     // no such file (or a dangling link)
  kNotRegular,  // a FIFO, device, socket or directory: not opened for reading
  kTooLarge,    // more than the limit; nothing is kept
  kFailed,      // any other open or read error (see error)
};

struct RegularFile {
  RegularFileStatus status = RegularFileStatus::kFailed;
  std::string bytes;
  int error = 0;  // errno of a kFailed open or read
};

// Opens path without blocking (O_NONBLOCK: a FIFO with no writer would otherwise hang
// in open), checks what it is, and reads at most maxBytes of it.
RegularFile ReadRegularFile(const char* path, size_t maxBytes);

// Why a read did not give the file, for a message: "larger than maxBytes bytes", "not a
// regular file", or the errno text (a missing file's too). Empty for kRead.
std::string RegularFileProblem(const RegularFile& file, size_t maxBytes);
