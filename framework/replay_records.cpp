// The header's key=value settings and its check.
#include "framework/replay_records.h"

#include <cctype>
#include <sstream>

namespace {

// One line per setting, whatever its value holds.
std::string Escaped(const std::string& value) {
  std::string out;
  for (const char c : value) {
    // The backslash is doubled first, so a literal backslash followed by n becomes \\n and reads
    // back as backslash and n, not a line feed.
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

std::string Unescaped(const std::string& value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char next = value[++i];
    out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return out;
}

}  // namespace

std::string ReplayHeader::Setting(const std::string& key, const std::string& fallback) const {
  std::istringstream lines(settings);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t equals = line.find('=');
    // The key must be exactly the text before the line's first '='; the first matching line wins.
    if (equals != std::string::npos && line.compare(0, equals, key) == 0 && equals == key.size()) {
      return Unescaped(line.substr(equals + 1));
    }
  }
  return fallback;
}

void ReplayHeader::SetSetting(const std::string& key, const std::string& value) {
  std::istringstream lines(settings);
  std::string line, kept;
  while (std::getline(lines, line)) {
    // Every line starting with key= is dropped and the new line is appended last, so the key
    // occurs once; each kept line gets a line feed, even the last.
    if (line.compare(0, key.size() + 1, key + "=") != 0) kept += line + "\n";
  }
  settings = kept + key + "=" + Escaped(value) + "\n";
}

bool ReplaySettingsWellFormed(const std::string& settings, std::string* why) {
  size_t start = 0;
  int line = 1;
  while (start < settings.size()) {
    // Every line, the last included, must end in a line feed; an empty settings string passes.
    const size_t end = settings.find('\n', start);
    if (end == std::string::npos) {
      *why = "settings line " + std::to_string(line) + " has no line end";
      return false;
    }
    size_t key = start;
    while (key < end && (std::islower(static_cast<unsigned char>(settings[key])) ||
                         std::isdigit(static_cast<unsigned char>(settings[key])) || settings[key] == '_' ||
                         settings[key] == '.')) {
      ++key;
    }
    // The key must be non-empty and made only of the allowed characters, followed by '='; the
    // value is not checked. "Music=1" and "=1" both fail.
    if (key == start || key == end || settings[key] != '=') {
      *why = "settings line " + std::to_string(line) + " is not key=value";
      return false;
    }
    start = end + 1;
    ++line;
  }
  return true;
}

uint32_t ReplayHeaderCheck(const uint8_t* bytes, size_t size) {
  // 32-bit FNV-1a: each byte is XORed in and the result multiplied by the FNV prime, wrapping mod
  // 2^32.
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 16777619u;
  return hash;
}
