// m_Save and m_Load: settings, badge flags and the three score tables kept between
// runs as one text of "|"-terminated decimal numbers with a checksum after each
// section (layout in game/saved_state.h). A section whose checksum fails is reset on
// its own, so a damaged file costs only the damaged sections. Relies on the host's
// state file for storage and on the runtime's console lines.
#include <charconv>
#include <string>

#include "game/app.h"
#include "game/saved_state.h"

using namespace saved_state;

namespace {

void AppendField(std::string& text, int32_t value) {
  char digits[16];
  char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, end);
  text.push_back(kSeparator);
}

}  // namespace

int rt_ZAP_MyApp::m_Save() {
  std::string text;
  text.reserve(kFields * 12);

  // Settings, then their checksum.
  for (int i = 0; i < kSettings; ++i) AppendField(text, f_settings[i]);
  AppendField(text, SettingsChecksum(f_settings.Data()));

  // Badge words, then their sum.
  int32_t words[kBadgeWords];
  for (int g = 0; g < kBadgeWords; ++g) {
    words[g] = BadgeWord(f_badgeGot.Data(), g);
    AppendField(text, words[g]);
  }
  AppendField(text, BadgeChecksum(words));

  // Each table: best and recent interleaved, then its checksum.
  for (int r = 0; r < kScoreTables; ++r) {
    const int* best = f_scores.Data() + kScoreListLength * r;
    const int* recent = best + kRecentScoresOffset;
    for (int j = 0; j < kScoreListLength; ++j) {
      AppendField(text, best[j]);
      AppendField(text, recent[j]);
    }
    AppendField(text, TableChecksum(r, best, recent));
  }

  // A failed save keeps the previous file (the state file is replaced atomically);
  // there is nothing more the game could do about it.
  rt_app_SaveState(String(text.c_str()));
  return 0;
}

namespace {

// Reads settings from parts 0..25; a missing or wrong checksum resets them all.
void LoadSettings(rt_ZAP_MyApp* game, const Parts& parts) {
  int* settings = game->f_settings.Data();
  for (int i = 0; i < kSettings; ++i) settings[i] = parts.Number(i);
  // A text of exactly 25 parts has no checksum part: that is a mismatch, not a read
  // past the end.
  const bool valid = parts.Count() > kSettings && parts.Number(kSettings) == SettingsChecksum(settings);
  if (valid) {
    DebugLog(String("Settings Loaded"));
    return;
  }
  DebugLog(String("Settings Checksum Invalid"));
  for (int i = 0; i < kSettings; ++i) settings[i] = 0;
  settings[kSettingSound] = kSoundDefault;
}

// Whatever was loaded, the on-screen pad stays usable.
void AdjustPadSettings(rt_ZAP_MyApp* game) {
  int* settings = game->f_settings.Data();
  if (settings[kSettingPadX] < kPadPlaceMin) settings[kSettingPadX] = kPadPlaceMin;
  if (settings[kSettingPadY] < kPadPlaceMin) settings[kSettingPadY] = kPadPlaceMin;
  if (settings[kSettingPadSize] < kPadSizeSmallest) settings[kSettingPadSize] = kPadSizeDefault;
}

// Reads the eight badge words at cursor and their sum after them.
void LoadBadges(rt_ZAP_MyApp* game, const Parts& parts, int cursor) {
  bool* flags = game->f_badgeGot.Data();
  int32_t words[kBadgeWords];
  for (int g = 0; g < kBadgeWords; ++g) {
    words[g] = parts.Number(cursor + g);
    const uint32_t bits = static_cast<uint32_t>(words[g]);
    for (int k = 0; k < kFlagsPerWord; ++k) flags[kFlagsPerWord * g + k] = ((bits >> k) & 1) != 0;
  }
  if (parts.Number(cursor + kBadgeWords) == BadgeChecksum(words)) {
    DebugLog(String("Badges Loaded"));
    return;
  }
  DebugLog(String("Badge Checksum Invalid"));
  for (int b = 0; b < kBadges; ++b) flags[b] = false;
}

// Reads table r's twenty interleaved scores at cursor and its checksum after them.
void LoadTable(rt_ZAP_MyApp* game, const Parts& parts, int cursor, int r) {
  int* best = game->f_scores.Data() + kScoreListLength * r;
  int* recent = best + kRecentScoresOffset;
  for (int j = 0; j < kScoreListLength; ++j) {
    best[j] = parts.Number(cursor + 2 * j);
    recent[j] = parts.Number(cursor + 2 * j + 1);
  }
  String prefix = String("Highscore ") + String(r);
  if (parts.Number(cursor + kFieldsPerTable) == TableChecksum(r, best, recent)) {
    Print(prefix + String(" Loaded"));
    return;
  }
  Print(prefix + String(" Checksum Invalid"));
  for (int j = 0; j < kScoreListLength; ++j) best[j] = recent[j] = 0;
}

}  // namespace

int rt_ZAP_MyApp::m_Load() {
  const Parts parts(rt_app_LoadState());
  const int n = parts.Count();
  // A section is read only when the text reaches its checksum part; a text too short
  // for the settings is read for badges and tables from its start.
  int cursor = 0;
  if (n >= kSettings) {
    LoadSettings(this, parts);
    cursor = kSettings + 1;
  }
  AdjustPadSettings(this);
  if (cursor + kBadgeWords < n) {
    LoadBadges(this, parts, cursor);
    cursor += kBadgeWords + 1;
  }
  for (int r = 0; r < kScoreTables; ++r) {
    if (cursor + kFieldsPerTable < n) {
      LoadTable(this, parts, cursor, r);
      cursor += kFieldsPerTable + 1;
    }
  }
  return 0;
}
