// Choosing and adding a player's gamepad mapping lines (see the header).
#include "platform/gamepad_mappings.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

#include "platform/glfw_window.h"
#include "platform/regular_file.h"

namespace {

// Trailing carriage returns are stripped too, so lines from a file with CRLF endings compare like
// LF ones.
std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
    line.remove_suffix(1);
  }
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

// The value of the line's "platform:" field, or empty when it has none.
std::string_view PlatformOf(std::string_view line) {
  // The name only counts at the start of the line or right after a comma, so a field such as
  // "myplatform:x" is skipped. The value runs to the next comma: ",platform:Linux," gives "Linux".
  constexpr std::string_view kField = "platform:";
  for (size_t at = line.find(kField); at != std::string_view::npos; at = line.find(kField, at + 1)) {
    if (at != 0 && line[at - 1] != ',') continue;
    std::string_view value = line.substr(at + kField.size());
    return value.substr(0, value.find(','));
  }
  return {};
}

}  // namespace

GamepadMappingSet SelectGamepadMappings(const std::string& text) {
  GamepadMappingSet set;
  // chosen and byGuid hold views into text; only set.lines copies the bytes out.
  std::vector<std::string_view> chosen;  // one line per controller, first-seen order
  std::unordered_map<std::string_view, size_t> byGuid;
  std::string_view rest(text);
  int lines = 0;
  while (!rest.empty()) {
    // The cap is tested before a line is taken, so it is raised only when text remains after
    // kMaxGamepadMappingLines lines. Blank and comment lines count towards the cap as well.
    if (lines == kMaxGamepadMappingLines) {
      set.linesCapped = true;
      break;
    }
    ++lines;
    size_t end = rest.find('\n');
    std::string_view line = Trimmed(rest.substr(0, end));
    // A last line with no newline is taken whole, and rest becomes empty.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);

    if (line.empty() || line.front() == '#') continue;
    size_t comma = line.find(',');
    // A comma at 0 leaves an empty GUID, and a line with no comma has no GUID field. Either way
    // the line is skipped.
    if (comma == 0 || comma == std::string_view::npos) continue;
    // A 0 character would cut the line short inside GLFW.
    if (line.find('\0') != std::string_view::npos) continue;
    std::string_view platform = PlatformOf(line);
    // Lines for other platforms are dropped before the GUID lookup, so they never replace a line
    // for this platform.
    if (!platform.empty() && platform != kGamepadPlatform) continue;

    std::string_view guid = line.substr(0, comma);
    auto found = byGuid.find(guid);
    if (found != byGuid.end()) {
      // The newer line replaces the kept one in place, so the GUID keeps its first-seen position.
      chosen[found->second] = line;
      continue;
    }
    if (static_cast<int>(chosen.size()) == kMaxGamepadControllers) {
      // Only new GUIDs are dropped past the cap. Later lines for GUIDs already kept still replace
      // theirs.
      set.controllersCapped = true;
      continue;
    }
    byGuid.emplace(guid, chosen.size());
    chosen.push_back(line);
  }
  for (std::string_view line : chosen) {
    set.lines.append(line);
    set.lines.push_back('\n');
  }
  set.controllers = static_cast<int>(chosen.size());
  return set;
}

// Problems are appended, and earlier entries are kept.
void AddGamepadMappingsFile(const std::string& path, std::vector<std::string>* problems) {
  RegularFile file = ReadRegularFile(path.c_str(), kMaxGamepadMappingBytes);
  const std::string name = "the gamepad mappings file " + path;
  switch (file.status) {
    case RegularFileStatus::kRead:
      break;
    case RegularFileStatus::kNotRegular:
      problems->push_back(name + " is not a regular file and was not read");
      return;
    case RegularFileStatus::kTooLarge:
      problems->push_back(name + " is larger than " + std::to_string(kMaxGamepadMappingBytes) +
                          " bytes and was not read");
      return;
    case RegularFileStatus::kMissing:
    case RegularFileStatus::kFailed:
      // error is read only for a missing or failed read; the other statuses get their own
      // messages.
      problems->push_back("cannot read " + name + ": " + std::strerror(file.error));
      return;
  }
  GamepadMappingSet set = SelectGamepadMappings(file.bytes);
  if (set.linesCapped) {
    problems->push_back("only the first " + std::to_string(kMaxGamepadMappingLines) + " lines of " + name +
                        " were read");
  }
  if (set.controllersCapped) {
    problems->push_back("only the first " + std::to_string(kMaxGamepadControllers) +
                        " controllers of " + name + " were added");
  }
  // With no controllers kept, GLFW is not called at all, and the file is reported as unusable.
  // This message can follow the capped ones.
  if (set.controllers == 0 || !wnd_glfw_add_gamepad_mappings(set.lines.c_str())) {
    problems->push_back("cannot use the gamepad mappings in " + path);
  }
}
