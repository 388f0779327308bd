// controls.conf through the host's store, with the player told what could not be used.
#include "game/controls_file.h"

#include "host/controls_store.h"
#include "runtime/errors.h"

namespace {

// At most this many problems are spelled out; the line says how many more there were.
constexpr size_t kProblemsTold = 4;

}  // namespace

KeyBindings LoadKeyBindingsFile(const std::string& path) {
  const RegularFile file = LoadControlsText(path, kMaxControlsBytes);
  switch (file.status) {
    case RegularFileStatus::kMissing:
      return DefaultKeyBindings();
    case RegularFileStatus::kRead:
      break;
    default:
      PrintStderr("zorblat: %s cannot be read (%s); the default controls are used\n", path.c_str(),
                  RegularFileProblem(file, kMaxControlsBytes).c_str());
      return DefaultKeyBindings();
  }
  std::vector<ControlsProblem> problems;
  const KeyBindings bindings = ParseKeyBindings(file.bytes, &problems);
  if (!problems.empty()) {
    std::string told;
    for (size_t i = 0; i < problems.size() && i < kProblemsTold; ++i) {
      told += (i ? "; line " : "line ") + std::to_string(problems[i].line) + ": " + problems[i].what;
    }
    if (problems.size() > kProblemsTold) told += "; and " + std::to_string(problems.size() - kProblemsTold) + " more";
    PrintStderr("zorblat: %s: skipped %s\n", path.c_str(), told.c_str());
  }
  return bindings;
}

bool SaveKeyBindingsFile(const std::string& path, const KeyBindings& bindings) {
  if (SaveControlsText(path, FormatKeyBindings(bindings)) == 0) return true;
  PrintStderr("zorblat: the controls could not be saved to %s\n", path.c_str());
  return false;
}
