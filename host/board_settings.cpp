// board.conf: its rules, reading and writing, and the process's settings.
#include "host/board_settings.h"

#include "host/config_folder.h"
#include "host/state_file.h"
#include "platform/regular_file.h"
#include "runtime/errors.h"

namespace {

// The process's board settings, off with no address or name until UseBoardSettings copies others
// in.
BoardSettings current;

// Strips spaces, tabs and carriage returns from both ends, so a file saved with CRLF line ends
// parses as well: "  url = x\r" gives "url = x". An all-blank text returns "" before the second
// search.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

// "Ann B." passes; "   " fails because no character other than a space was seen, and a
// 17-character name fails before any character is checked.
bool IsBoardPlayerName(const std::string& name) {
  if (name.empty() || name.size() > 16) return false;
  bool notOnlySpaces = false;
  for (const char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!(letter || digit || c == ' ' || c == '-' || c == '_' || c == '.')) return false;
    if (c != ' ') notOnlySpaces = true;
  }
  return notOnlySpaces;
}

bool IsBoardUrl(const std::string& url) {
  if (url.size() > kBoardUrlMaxLength) return false;
  size_t host = 0;
  if (url.rfind("http://", 0) == 0) host = 7;
  else if (url.rfind("https://", 0) == 0) host = 8;
  else return false;
  if (url.size() == host || url[host] == '/') return false;
  // A space, a control byte or any byte above '~' refuses the whole address; non-ASCII bytes fail
  // whether char is signed (negative, so <= ' ') or unsigned (> '~').
  for (const char c : url) {
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

// Lines are numbered from 1, counting blank and comment lines too, so a problem names the line a
// text editor shows. A key given twice keeps its last good value.
BoardSettings ParseBoardSettings(const std::string& text, std::string* problems) {
  BoardSettings settings;
  size_t start = 0;
  int number = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = Trimmed(text.substr(start, end - start));
    // Steps past the newline; a last line with no newline ends at text.size() and the loop stops.
    start = end + 1;
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const size_t equals = line.find('=');
    const std::string key = equals == std::string::npos ? line : Trimmed(line.substr(0, equals));
    const std::string value = equals == std::string::npos ? "" : Trimmed(line.substr(equals + 1));
    // A line with no '=' is refused even when it is a known key alone.
    bool good = equals != std::string::npos;
    if (good && key == "board" && (value == "on" || value == "off")) {
      settings.on = value == "on";
    } else if (good && key == "url" && (value.empty() || IsBoardUrl(value))) {
      settings.url = value;
      while (!settings.url.empty() && settings.url.back() == '/') settings.url.pop_back();
    } else if (good && key == "name" && (value.empty() || IsBoardPlayerName(value))) {
      settings.name = value;
    } else {
      good = false;
    }
    // Every refused line adds its own message ending in a newline, so several problems print as
    // separate lines.
    if (!good && problems) *problems += "line " + std::to_string(number) + " is not board = on|off, url = ADDRESS or name = NAME\n";
  }
  return settings;
}

// Written so that ParseBoardSettings reads it back unchanged; an empty url or name is written as
// "url = ", which parses back as empty.
std::string BoardSettingsText(const BoardSettings& s) {
  return "# The world board (see zorblat --help): each finished game's replay is sent to url with name.\n"
         "board = " + std::string(s.on ? "on" : "off") + "\nurl = " + s.url + "\nname = " + s.name + "\n";
}

std::string BoardFilePath() { return ConfigFilePath(kBoardFileName); }

// A missing file is the normal first run and says nothing; other failures print one line and also
// give defaults.
BoardSettings LoadBoardSettings(const std::string& path) {
  const RegularFile file = ReadRegularFile(path.c_str(), kBoardFileMaxBytes);
  if (file.status == RegularFileStatus::kMissing) return {};
  if (file.status != RegularFileStatus::kRead) {
    PrintStderr("Zorblat: %s is not used: %s\n", path.c_str(), RegularFileProblem(file, kBoardFileMaxBytes).c_str());
    return {};
  }
  std::string problems;
  BoardSettings settings = ParseBoardSettings(file.bytes, &problems);
  if (!problems.empty()) PrintStderr("Zorblat: %s: %s", path.c_str(), problems.c_str());
  return settings;
}

int SaveBoardSettings(const std::string& path, const BoardSettings& settings) {
  // The text is ASCII (the rules above); decoding keeps it byte for byte.
  const std::string text = BoardSettingsText(settings);
  // The length is cast to int for String::Load; the file text stays far below that, since names
  // and addresses are bounded.
  return SaveStateFile(path, String::Load(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())));
}

// Copies, so later changes to the caller's settings do not reach the current ones.
void UseBoardSettings(const BoardSettings& settings) { current = settings; }

const BoardSettings& CurrentBoardSettings() { return current; }
