// The header's key=value settings.
#include "framework/replay_records.h"

#include <sstream>

namespace {

// One line per setting, whatever its value holds.
std::string Escaped(const std::string& value) {
  std::string out;
  for (const char c : value) {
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
    if (line.compare(0, key.size() + 1, key + "=") != 0) kept += line + "\n";
  }
  settings = kept + key + "=" + Escaped(value) + "\n";
}
