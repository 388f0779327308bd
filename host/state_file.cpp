// The state file and whole-file text loading: gxtkApp::SaveState, LoadState,
// LoadString. Relies on String's UTF-8 conversion and the data-path rules.
#include "host/state_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/app.h"
#include "platform/data_path.h"
#include "platform/install_paths.h"
#include "runtime/errors.h"

namespace {

// The mode a fresh file gets from fopen; an existing file keeps its own.
mode_t NewFileMode(const char* path) {
  struct stat st;
  if (stat(path, &st) == 0) return st.st_mode & 07777;
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Writes all of text and makes sure it reached the file: buffered bytes only fail
// when flushed, so a write is complete only after flush, sync and close succeed.
bool WriteAll(FILE* file, const String& text) {
  bool ok = text.Save(file);
  if (std::fflush(file) != 0) ok = false;
  if (ok && fsync(fileno(file)) != 0) ok = false;
  if (std::fclose(file) != 0) ok = false;
  return ok;
}

}  // namespace

int SaveTextFile(const char* path, const String& text) {
  // A file the user made read-only stays as it is.
  if (access(path, W_OK) != 0 && errno != ENOENT) return -1;

  mode_t mode = NewFileMode(path);
  std::string temp = std::string(path) + ".XXXXXX";
  int fd = mkstemp(&temp[0]);
  if (fd < 0) return -1;
  fchmod(fd, mode);
  FILE* file = fdopen(fd, "wb");
  if (!file) {
    close(fd);
    unlink(temp.c_str());
    return -1;
  }
  if (!WriteAll(file, text)) {
    unlink(temp.c_str());
    return -2;
  }
  if (std::rename(temp.c_str(), path) != 0) {
    unlink(temp.c_str());
    return -1;
  }
  return 0;
}

String LoadTextFile(const char* path, bool* oversizedOut) {
  if (oversizedOut) *oversizedOut = false;
  FILE* file = std::fopen(path, "rb");
  if (!file) return String();
  // Read in blocks until the end or past the limit, which tells a full-sized file from
  // an oversized one; the size is not asked first, since a device or pipe in the file's
  // place reports none. The buffer grows with the file: a real state costs a block.
  std::vector<unsigned char> bytes;
  unsigned char block[4096];
  bool oversized = false;
  for (size_t n; !oversized && (n = std::fread(block, 1, sizeof block, file)) > 0;) {
    oversized = bytes.size() + n > kMaxStateFileBytes;
    if (!oversized) bytes.insert(bytes.end(), block, block + n);
  }
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (oversizedOut) *oversizedOut = oversized;
  if (failed || oversized) return String();
  return String::Load(bytes.data(), static_cast<int>(bytes.size()));
}

std::string StateFilePathFor(bool installed, const char* xdgDataHome, const char* home) {
  if (!installed) return kStateFileName;
  std::string folder = UserStateFolder(xdgDataHome, home);
  // Without a home the working directory is the only place left.
  if (folder.empty()) return kStateFileName;
  return folder + kStateFileName;
}

std::string StateFilePath() {
  return StateFilePathFor(RunningFromInstall(), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

int SaveStateFile(const std::string& path, const String& text) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return SaveTextFile(path.c_str(), text);
  if (!MakeFolders(path.substr(0, slash + 1))) return -1;
  // In the user's folder a fresh file is the owner's alone; an existing one keeps
  // the mode its owner gave it.
  bool fresh = access(path.c_str(), F_OK) != 0;
  int result = SaveTextFile(path.c_str(), text);
  if (result == 0 && fresh) chmod(path.c_str(), 0600);
  return result;
}

int gxtkApp::SaveState(String state) { return SaveStateFile(StateFilePath(), state); }

String gxtkApp::LoadState() {
  const std::string path = StateFilePath();
  bool oversized = false;
  String text = LoadTextFile(path.c_str(), &oversized);
  // The game starts from its defaults and its next save replaces the file, so say why,
  // once, where the missing-assets line goes too.
  if (oversized) {
    PrintStderr("Zorblat: %s is larger than %zu bytes and was not read\n", path.c_str(), kMaxStateFileBytes);
  }
  return text;
}

String gxtkApp::LoadString(String path) {
  FILE* file = fopenFile(path, String("rb"));
  if (!file) return String();
  String text = String::Load(file);
  std::fclose(file);
  return text;
}
