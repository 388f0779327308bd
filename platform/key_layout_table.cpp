// The layout's key names as text, and a source of names that reads such a text.
#include "platform/key_layout_table.h"

#include <cstdlib>
#include <map>
#include <sstream>

#include "platform/key_layout_names.h"

namespace {

// The library's key numbers: space up to its last key.
constexpr int kFirstLibraryKey = 32;
constexpr int kLastLibraryKey = 348;

// Never destroyed: a playback may end (and clear it) in a destructor run at exit.
std::map<int, std::string>& PlayedNames() {
  static auto* names = new std::map<int, std::string>;
  return *names;
}

std::string PlayedName(int libraryKey) {
  const auto it = PlayedNames().find(libraryKey);
  return it == PlayedNames().end() ? std::string() : it->second;
}

}  // namespace

std::string KeyLayoutTable(const std::vector<int>& libraryKeys) {
  std::string table;
  for (const int key : libraryKeys) {
    const std::string name = KeyLayoutName(key);
    if (!name.empty()) table += std::to_string(key) + " " + name + "\n";
  }
  return table;
}

void PlayKeyLayoutTable(const std::string& table) {
  std::map<int, std::string>& names = PlayedNames();
  names.clear();
  std::istringstream lines(table);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t space = line.find(' ');
    if (space == 0 || space == std::string::npos || space + 1 == line.size()) continue;
    char* end = nullptr;
    const long key = std::strtol(line.c_str(), &end, 10);
    if (end != line.c_str() + space || key < kFirstLibraryKey || key > kLastLibraryKey) continue;
    names[static_cast<int>(key)] = line.substr(space + 1);
  }
  SetKeyLayoutNameSource(PlayedName);
}

void EndKeyLayoutPlayback() {
  PlayedNames().clear();
  SetKeyLayoutNameSource(nullptr);
}
