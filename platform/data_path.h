// Data paths: the program names its files "corvid://data/..." and the like; the
// scheme is mapped onto a folder below the working directory only when opening.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/string.h"

// Puts "corvid://data/" in front of a relative asset name.
String rt_data_FixDataPath(const String& path);

// Maps the scheme and opens the file; null when it cannot be opened, the
// "corvid://" scheme is unknown, or the name after the scheme climbs above the
// scheme's folder with "..", or the name holds a 0 character.
FILE* fopenFile(const String& path, const String& mode);

// The file name fopenFile opens for path (UTF-8), or "" when it opens nothing.
std::string rt_data_FileName(const String& path);

// The UTF-8 bytes of a 16-bit path, for the C library's open calls.
std::string PathToUtf8(const String& path);

// Assets that could not be loaded: the loaders note each failed name, and once loading
// is over one line on standard error says where they were looked for, so a player with
// an empty or damaged data folder knows why the window stays blank. The game carries on
// without them either way.
void rt_data_NoteMissing(const String& path);
// Writes "Zorblat: could not load from <absolute data folder>: <names, comma separated>"
// when any name was noted since the last report, then forgets them. Nothing otherwise.
// Returns what it wrote, for a player who never sees standard error (names empty when
// nothing was missing).
struct rt_data_MissingReport {
  std::string folder;              // absolute, without a trailing slash
  std::vector<std::string> names;  // relative to the data folder, in the order noted
};
rt_data_MissingReport rt_data_ReportMissing();
