// Fuzz target: controls.conf fed any bytes, through the game's own reading path (the
// store's capped read, then the parser). Whatever comes back must bind no key or pad
// button twice, hold only keys that have names, and save to a text that reads back as
// the same bindings with nothing skipped.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "devices/input.h"
#include "devices/key_names.h"
#include "fuzz_file.h"
#include "game/key_bindings.h"
#include "host/controls_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteFuzzInput(data, size, ".conf");
  const RegularFile file = LoadControlsText(path, kMaxControlsBytes);
  if (file.status != RegularFileStatus::kRead) return 0;
  std::vector<ControlsProblem> problems;
  const KeyBindings bindings = ParseKeyBindings(file.bytes, &problems);
  std::set<int> keys, pads;
  for (const ActionBinding& a : bindings.actions) {
    for (int k : a.keys) {
      if (k == kNoKey) continue;
      if (!keys.insert(k).second || KeyStableName(k).empty() || KeyIsPadButton(k)) abort();
    }
    if (a.padButton != kNoPadButton && (!pads.insert(a.padButton).second || a.padButton >= kJoyButtons)) abort();
  }
  for (const ControlsProblem& p : problems) {
    if (p.line < 1 || p.what.size() > 80) abort();
  }
  std::vector<ControlsProblem> again;
  if (!(ParseKeyBindings(FormatKeyBindings(bindings), &again) == bindings) || !again.empty()) abort();
  return 0;
}
