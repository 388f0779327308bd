// settings.conf through the host's store, with the player told what could not be used.
#include "game/settings_file.h"

#include "host/settings_store.h"
#include "runtime/errors.h"

PlayerSettings LoadPlayerSettingsFile(const std::string& path) {
  const RegularFile file = SettingsStore().Load(path, kMaxSettingsBytes);
  switch (file.status) {
    // A missing file is the normal first run: defaults, with nothing printed.
    case RegularFileStatus::kMissing:
      return PlayerSettings{};
    case RegularFileStatus::kRead:
      break;
    // Any other status falls back to the defaults with one line naming the file and the problem,
    // judged against the same size limit the load used.
    default:
      PrintStderr("zorblat: %s cannot be read (%s); the default settings are used\n", path.c_str(),
                  RegularFileProblem(file, kMaxSettingsBytes).c_str());
      return PlayerSettings{};
  }
  std::vector<ConfProblem> problems;
  const PlayerSettings settings = ParsePlayerSettings(file.bytes, &problems);
  // Problems are reported, yet the settings the parser could still read are returned and used.
  if (!problems.empty()) {
    const std::string told = ConfProblemsText(problems);
    PrintStderr("zorblat: %s: %s\n", path.c_str(), told.c_str());
  }
  return settings;
}

bool SavePlayerSettingsFile(const std::string& path, const PlayerSettings& settings) {
  // The store reports success as 0.
  if (SettingsStore().Save(path, FormatPlayerSettings(settings)) == 0) return true;
  PrintStderr("zorblat: the settings could not be saved to %s\n", path.c_str());
  return false;
}
