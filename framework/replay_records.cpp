// The header's key=value settings.
#include "framework/replay_records.h"

#include <sstream>

std::string ReplayHeader::Setting(const std::string& key, const std::string& fallback) const {
  std::istringstream lines(settings);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t equals = line.find('=');
    if (equals != std::string::npos && line.compare(0, equals, key) == 0 && equals == key.size()) {
      return line.substr(equals + 1);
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
  settings = kept + key + "=" + value + "\n";
}
