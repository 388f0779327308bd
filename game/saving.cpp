// m_Save and m_Load: settings, badge flags and the three score tables kept between
// runs as one text of "|"-terminated decimal numbers with a checksum after each
// section (layout in game/saved_state.h). A section whose checksum fails is reset on
// its own, so a damaged file costs only the damaged sections. Relies on the host's
// state file for storage and on the runtime's console lines.
#include "game/app.h"
#include "game/save_notice.h"
#include "game/saved_state.h"
#include "game/state_merge.h"
#include "host/state_file.h"

using namespace saved_state;

namespace {

// What this copy last read from or wrote to the state file: the base its next save
// merges against (game/state_merge.h). One game runs per process.
Content filedBase;

}  // namespace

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
void AdjustPadSettings(int* settings) {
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
  AdjustPadSettings(f_settings.Data());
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
  filedBase = ContentOf(this);
  return 0;
}

int rt_ZAP_MyApp::m_Save() {
  // Under the state folder's lock: what another copy filed since is merged in, and the
  // game goes on with the merged lists, so the screen shows what the file holds.
  const int result = SaveStateComposed([this](const String& filedText) {
    Content filed = ReadContent(filedText, filedBase);
    // The file's pad settings count as they would at a load: a hand-edited 0 is the 64
    // this copy already has, not a change to take over.
    AdjustPadSettings(filed.settings);
    filedBase = MergeContent(filedBase, ContentOf(this), filed);
    ApplyContent(this, filedBase);
    return TextOf(filedBase);
  });
  // The host has said why on standard error; the player hears it in the window.
  if (result != 0) ZapNoteSaveFailed();
  return 0;
}
