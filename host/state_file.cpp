// The state file and whole-file text loading: gxtkApp::SaveState, LoadState,
// LoadString. Relies on String's UTF-8 conversion and the data-path rules.
#include "host/state_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "host/app.h"
#include "host/replay_tap.h"
#include "host/stale_state_temps.h"
#include "host/state_folder_lock.h"
#include "host/stop_signals.h"
#include "platform/data_path.h"
#include "platform/install_paths.h"
#include "platform/safe_write.h"
#include "platform/saved_files.h"
#include "runtime/errors.h"

namespace {

// A fresh file is the owner's alone wherever it lands.
constexpr mode_t kNewStateFileMode = 0600;

}  // namespace

int SaveTextFile(const char* path, const String& text, int* error) {
  std::vector<unsigned char> bytes;
  text.Save(bytes);
  return SafeWriteFile(path, bytes.data(), bytes.size(), kNewStateFileMode, error);
}

String LoadTextFile(const char* path, RegularFileStatus* statusOut) {
  RegularFile file = ReadRegularFile(path, kMaxStateFileBytes);
  if (statusOut) *statusOut = file.status;
  if (file.status != RegularFileStatus::kRead || file.bytes.empty()) return String();
  return String::Load(reinterpret_cast<const unsigned char*>(file.bytes.data()),
                      static_cast<int>(file.bytes.size()));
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

namespace {

// The folder the state file goes in, made when missing; false (with errno) when it
// cannot be had: XDG_DATA_HOME naming a file, a dangling link, a read-only parent.
bool PrepareStateFolder(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return true;
  errno = 0;
  if (MakeFolders(path.substr(0, slash + 1))) return true;
  if (errno == 0 || errno == EEXIST) errno = ENOTDIR;
  return false;
}

// Once per process: a player who cannot save hears of it, but not after every game.
void ReportSaveFailure(const std::string& path, int error) {
  static bool reported = false;
  if (reported) return;
  reported = true;
  PrintStderr("Zorblat: could not save the game to %s: %s\n", path.c_str(),
              error ? std::strerror(error) : "short write");
}

}  // namespace

int SaveStateFile(const std::string& path, const String& text, int* error) {
  if (!PrepareStateFolder(path)) {
    if (error) *error = errno;
    return -1;
  }
  return SaveTextFile(path.c_str(), text, error);
}

int SaveStateComposed(const std::function<String(const String& filed)>& compose) {
  // A replay being played gives what the recording's save read and reported, and the
  // player's own state file is left alone.
  if (replay_tap && replay_tap->PlayingBack()) {
    String filed;
    if (replay_tap->SaveRead(&filed)) compose(filed);
    return replay_tap->SaveResult(0);
  }
  SaveUnderWay saving;
  const std::string path = StateFilePath();
  int error = 0;
  int result = -1;
  if (!PrepareStateFolder(path)) {
    error = errno;
  } else {
    StateFolderLock lock(path);
    String filed = LoadTextFile(path.c_str());
    if (replay_tap) filed = replay_tap->StateText(filed);
    result = SaveTextFile(path.c_str(), compose(filed), &error);
  }
  if (result != 0) ReportSaveFailure(path, error);
  FlushSavedFiles();
  return replay_tap ? replay_tap->SaveResult(result) : result;
}

int gxtkApp::SaveState(String state) {
  return SaveStateComposed([&state](const String&) { return state; });
}

String gxtkApp::LoadState() {
  if (replay_tap && replay_tap->PlayingBack()) return replay_tap->StateText(String());
  const std::string path = StateFilePath();
  RegularFileStatus status = RegularFileStatus::kMissing;
  String text;
  {
    // Under the lock, so no copy is between writing and renaming a temporary file.
    StateFolderLock lock(path);
    if (lock.held()) RemoveStaleStateTemps(path, static_cast<long long>(std::time(nullptr)));
    text = LoadTextFile(path.c_str(), &status);
  }
  // The game starts from its defaults and its next save replaces the file, so say why,
  // once, where the missing-assets line goes too.
  if (status == RegularFileStatus::kTooLarge) {
    PrintStderr("Zorblat: %s is larger than %zu bytes and was not read\n", path.c_str(),
                 kMaxStateFileBytes);
  } else if (status == RegularFileStatus::kNotRegular) {
    PrintStderr("Zorblat: %s is not a regular file and was not read\n", path.c_str());
  }
  return replay_tap ? replay_tap->StateText(text) : text;
}
String gxtkApp::LoadString(String path) {
  // Read like the state file: a FIFO or device there is never waited on.
  const std::string name = rt_data_FileName(path);
  return name.empty() ? String() : LoadTextFile(name.c_str());
}
