// WriteFuzzInput: one private folder per process, in /dev/shm when there is one.
#include "fuzz_file.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Made once, on first call, through the static's initializer; mkdtemp gives a fresh name and a
// failure aborts.
const std::string& Folder() {
  static std::string folder = [] {
    std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string name = base + "/zorblat-fuzz-XXXXXX";
    if (!mkdtemp(&name[0])) abort();
    return name;
  }();
  return folder;
}

}  // namespace

std::string WriteFuzzInput(const uint8_t* data, size_t size, const char* extension) {
  // Every call writes the same path, so each input replaces the one before.
  std::string path = Folder() + "/input" + extension;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) abort();
  // An empty input skips fwrite and leaves an empty file.
  if (size && std::fwrite(data, 1, size, file) != size) abort();
  std::fclose(file);
  return path;
}
