// TempWorkingDir and file helpers for the host's file tests.
#include "temp_dir.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

// The constructor records the current folder (left empty if getcwd fails, so the destructor then
// stays put) and has mkdtemp replace the six X's with a unique suffix and create the folder.
TempWorkingDir::TempWorkingDir() {
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd)) previous_ = cwd;
  char name[] = "/tmp/zorblat-host-XXXXXX";
  if (mkdtemp(name)) path_ = name;
  // Aborting here means no test ever runs in the caller's folder when the temporary one could not
  // be made or entered.
  if (path_.empty() || chdir(path_.c_str()) != 0) std::abort();
}

TempWorkingDir::~TempWorkingDir() {
  // The test returns to the folder it started in before its temporary folder is deleted.
  if (!previous_.empty() && chdir(previous_.c_str()) != 0) std::abort();
  std::error_code ignored;
  // Owner rights are restored on the folder itself so that remove_all can still delete it after a
  // test has taken them away; errors are ignored.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) std::abort();
  // fopen with "wb" has already emptied the file, so an empty vector leaves an empty file.
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::vector<unsigned char> bytes;
  FILE* file = std::fopen(path.c_str(), "rb");
  // A missing or unreadable file returns an empty vector, the same result as an empty file.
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
  // readdir gives no fixed order, so the names are sorted before they are compared; a missing
  // folder gives an empty list.
  std::sort(names.begin(), names.end());
  return names;
}
