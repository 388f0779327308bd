// controls.conf through the host's store, with the player told what could not be used.
#include "game/controls_file.h"

#include "host/controls_store.h"
#include "runtime/errors.h"

KeyBindings LoadKeyBindingsFile(const std::string& path) {
  const RegularFile file = LoadControlsText(path, kMaxControlsBytes);
  switch (file.status) {
    // A missing file is not a problem: defaults are used without a word.
    case RegularFileStatus::kMissing:
      return DefaultKeyBindings();
    case RegularFileStatus::kRead:
      break;
    // Any other status gets one line naming the reason, and defaults.
    default:
      PrintStderr("zorblat: %s cannot be read (%s); the default controls are used\n", path.c_str(),
                  RegularFileProblem(file, kMaxControlsBytes).c_str());
      return DefaultKeyBindings();
  }
  std::vector<ControlsProblem> problems;
  // The bindings are used even when lines were skipped; only those lines are reported.
  const KeyBindings bindings = ParseKeyBindings(file.bytes, &problems);
  if (!problems.empty()) {
    const std::string told = ConfProblemsText(problems);
    PrintStderr("zorblat: %s: skipped %s\n", path.c_str(), told.c_str());
  }
  return bindings;
}

bool SaveKeyBindingsFile(const std::string& path, const KeyBindings& bindings) {
  // A zero status from the store is success.
  if (SaveControlsText(path, FormatKeyBindings(bindings)) == 0) return true;
  PrintStderr("zorblat: the controls could not be saved to %s\n", path.c_str());
  return false;
}
