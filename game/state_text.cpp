// Reading and writing the state text (rules in the header).
#include "game/state_text.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace saved_state {

namespace {

// Every field, the last one included, ends with the separator. Sixteen bytes hold the longest
// int32 ("-2147483648", 11 characters).
void AppendField(std::string& text, int32_t value) {
  char digits[16];
  char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, end);
  text.push_back(static_cast<char>(kSeparator));
}

}  // namespace

StateTextReading ReadStateText(const String& text) {
  StateTextReading reading;
  const Parts parts(text);
  const int n = parts.Count();
  // Complete means the text has at least kFields parts.
  reading.complete = n > kFields - 1;
  Content& content = reading.content;

  int cursor = 0;
  if (n >= kSettings) {
    reading.settings.reached = true;
    int settings[kSettings];
    for (int i = 0; i < kSettings; ++i) settings[i] = parts.Number(i);
    // A text of exactly 25 parts has no checksum part: that is a mismatch, not a read
    // past the end.
    reading.settings.valid = n > kSettings && parts.Number(kSettings) == SettingsChecksum(settings);
    if (reading.settings.valid) std::copy(settings, settings + kSettings, content.settings);
    // The cursor skips the settings and their checksum. A text too short for the settings leaves
    // the cursor at 0.
    cursor = kSettings + 1;
  }

  // The badges are reached only when the part that holds their checksum exists.
  if (cursor + kBadgeWords < n) {
    reading.badges.reached = true;
    int32_t words[kBadgeWords];
    for (int g = 0; g < kBadgeWords; ++g) words[g] = parts.Number(cursor + g);
    reading.badges.valid = parts.Number(cursor + kBadgeWords) == BadgeChecksum(words);
    if (reading.badges.valid) std::copy(words, words + kBadgeWords, content.badgeWords);
    cursor += kBadgeWords + 1;
  }

  for (int r = 0; r < kScoreTables; ++r) {
    // The cursor does not move for a table that is too short, so every later table is skipped as
    // well.
    if (cursor + kFieldsPerTable >= n) continue;
    reading.tables[r].reached = true;
    int best[kScoreListLength], recent[kScoreListLength];
    for (int j = 0; j < kScoreListLength; ++j) {
      // Each table is stored as best/recent pairs, in the order TextOf writes them.
      best[j] = parts.Number(cursor + 2 * j);
      recent[j] = parts.Number(cursor + 2 * j + 1);
    }
    reading.tables[r].valid = parts.Number(cursor + kFieldsPerTable) == TableChecksum(r, best, recent);
    // A table that is invalid stays zero in content, from Content's defaults.
    if (reading.tables[r].valid) {
      std::copy(best, best + kScoreListLength, content.best[r]);
      std::copy(recent, recent + kScoreListLength, content.recent[r]);
    }
    cursor += kFieldsPerTable + 1;
  }
  return reading;
}

String TextOf(const Content& content) {
  std::string text;
  // Twelve bytes per field: the widest int32 plus its separator.
  text.reserve(kFields * 12);
  for (int i = 0; i < kSettings; ++i) AppendField(text, content.settings[i]);
  // The text keeps the order ReadStateText walks: settings and their checksum, then badge words
  // and theirs, then each table's pairs and its checksum.
  AppendField(text, SettingsChecksum(content.settings));
  for (int g = 0; g < kBadgeWords; ++g) AppendField(text, content.badgeWords[g]);
  AppendField(text, BadgeChecksum(content.badgeWords));
  for (int r = 0; r < kScoreTables; ++r) {
    for (int j = 0; j < kScoreListLength; ++j) {
      AppendField(text, content.best[r][j]);
      AppendField(text, content.recent[r][j]);
    }
    AppendField(text, TableChecksum(r, content.best[r], content.recent[r]));
  }
  return String(text.c_str());
}

}  // namespace saved_state
