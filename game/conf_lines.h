// The plain "key = value" text of the game's small configuration files (controls.conf,
// settings.conf): lines split, blanks and "#" comments skipped, each other line cut at
// its first "=". What a file's keys mean belongs to its own reader. Pure.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Something in a file that was not used, for the player to be told.
struct ConfProblem {
  int line;          // 1-based
  std::string what;  // "no \"=\"", "unknown action \"jump\"" ...
};

// One "key = value" line, both sides trimmed of blanks.
struct ConfLine {
  int number;  // 1-based
  std::string key;
  std::string value;
};

// The key-value lines of the first maxBytes of text, in order. A line with bytes that
// are not printable ASCII or tabs, or without "=", is listed in *problems (when given)
// and left out.
std::vector<ConfLine> ReadConfLines(const std::string& text, size_t maxBytes, std::vector<ConfProblem>* problems);

// s without leading and trailing blanks, tabs and carriage returns.
std::string ConfTrimmed(const std::string& s);

// The problems in one line for the player ("line 3: no \"=\"; line 5: ..."): the first
// few spelled out, the rest counted.
std::string ConfProblemsText(const std::vector<ConfProblem>& problems);
