// The one reader of the state text: walks a text as the game has always loaded it and
// says, section by section, whether the text reached the section and whether its
// checksum holds. The load (game/saving.cpp) and the merge before a save
// (game/state_merge.cpp) both read through it, so a rule about the text lives here once.
#pragma once
#include <cstdint>

#include "game/saved_state.h"
#include "runtime/string.h"

namespace saved_state {

// What the state text carries: the settings, the badge words and the score tables.
struct Content {
  int settings[kSettings] = {};
  int32_t badgeWords[kBadgeWords] = {};
  int best[kScoreTables][kScoreListLength] = {};
  int recent[kScoreTables][kScoreListLength] = {};  // newest first
};

// One section as the reader met it: reached when the text holds its checksum part (the
// settings: when it holds the 25 settings); valid when it was reached and its checksum
// holds. Only valid sections are filled in StateTextReading::content.
struct SectionReading {
  bool reached = false;
  bool valid = false;
};

struct StateTextReading {
  Content content;
  SectionReading settings;
  SectionReading badges;
  SectionReading tables[kScoreTables];
  bool complete = false;  // the text has every field a saved text has
};

// Sections follow each other from the text's start. A text too short to hold the
// settings is read for badges and tables from its start, as it always was.
StateTextReading ReadStateText(const String& text);

// The text the game saves for content.
String TextOf(const Content& content);

}  // namespace saved_state
