// File helpers for the file tests (see file_helpers.h).
#include "support/file_helpers.h"

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  // A file that cannot be created stops the test process at once.
  if (!file) std::abort();
  // An empty vector still creates or truncates the file, leaving it at zero length.
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::vector<unsigned char> bytes;
  FILE* file = std::fopen(path.c_str(), "rb");
  // A missing file reads the same as an empty one.
  if (!file) return bytes;
  int c;
  while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<unsigned char>(c));
  std::fclose(file);
  return bytes;
}

std::vector<std::string> ListDir(const std::string& path) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(path.c_str())) {
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
  }
  // readdir gives no fixed order, so the names are sorted to make comparisons repeatable.
  std::sort(names.begin(), names.end());
  return names;
}
