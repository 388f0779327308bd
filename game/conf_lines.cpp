// Splitting a configuration file into its key-value lines.
#include "game/conf_lines.h"

namespace {

// Only printable ASCII and tabs: anything else is not a hand-written line.
bool Readable(const std::string& line) {
  for (char ch : line) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // The check runs on the trimmed line, so only a carriage return inside it gets this far and is
    // allowed; a UTF-8 byte such as 0xC3 is 0x7f or more and rejects the whole line.
    if ((c < 0x20 && c != '\t' && c != '\r') || c >= 0x7f) return false;
  }
  return true;
}

// At most this many problems are spelled out; the line says how many more there were.
constexpr size_t kProblemsTold = 4;

}  // namespace

std::string ConfProblemsText(const std::vector<ConfProblem>& problems) {
  std::string told;
  for (size_t i = 0; i < problems.size() && i < kProblemsTold; ++i) {
    told += (i ? "; line " : "line ") + std::to_string(problems[i].line) + ": " + problems[i].what;
  }
  // Six problems give four spelled out, then "; and 2 more".
  if (problems.size() > kProblemsTold) told += "; and " + std::to_string(problems.size() - kProblemsTold) + " more";
  return told;
}

std::string ConfTrimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return std::string();
  // b found a non-blank, so find_last_not_of cannot be npos here: "  a b \r" gives b = 2, last =
  // 4, so the length is 3 and the result is "a b".
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::vector<ConfLine> ReadConfLines(const std::string& whole, size_t maxBytes, std::vector<ConfProblem>* problems) {
  // A maxBytes above the size takes the whole text; a line cut by the limit is still read as it
  // stands.
  const std::string text = whole.substr(0, maxBytes);
  std::vector<ConfLine> lines;
  auto tell = [problems](int line, const std::string& what) {
    if (problems) problems->push_back({line, what});
  };
  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = ConfTrimmed(text.substr(start, end - start));
    // When the last line has no newline, end is the size, so start passes it and the loop ends; a
    // final "\n" adds no empty line.
    start = end + 1;
    // Blank and "#" lines are counted too, so numbers match the file's own lines.
    ++number;
    if (line.empty() || line[0] == '#') continue;
    if (!Readable(line)) {
      tell(number, "not text");
      continue;
    }
    // Only the first "=" splits: "a = b=c" gives key "a" and value "b=c"; an empty key is kept.
    const size_t eq = line.find('=');
    if (eq == std::string::npos) {
      tell(number, "no \"=\"");
      continue;
    }
    lines.push_back({number, ConfTrimmed(line.substr(0, eq)), ConfTrimmed(line.substr(eq + 1))});
  }
  return lines;
}
