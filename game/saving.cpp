// m_Save and m_Load: settings, badge flags and the three score tables kept between
// runs as one text of "|"-terminated decimal numbers with a checksum after each
// section (layout in game/saved_state.h). A section whose checksum fails is reset on
// its own, so a damaged file costs only the damaged sections. Relies on the host's
// state file for storage and on the runtime's console lines.
#include <algorithm>

#include "game/app.h"
#include "game/save_notice.h"
#include "game/saved_state.h"
#include "game/state_merge.h"
#include "game/state_text.h"
#include "host/state_file.h"

using namespace saved_state;

namespace {

// What this copy last read from or wrote to the state file: the base its next save
// merges against (game/state_merge.h). One game runs per process.
Content filedBase;

// Whatever was loaded, the on-screen pad stays usable.
void AdjustPadSettings(int* settings) {
  if (settings[kSettingPadX] < kPadPlaceMin) settings[kSettingPadX] = kPadPlaceMin;
  if (settings[kSettingPadY] < kPadPlaceMin) settings[kSettingPadY] = kPadPlaceMin;
  if (settings[kSettingPadSize] < kPadSizeSmallest) settings[kSettingPadSize] = kPadSizeDefault;
}

// A damaged section is reset on its own: settings to their defaults, badges and
// scores to none.
void LoadSettings(rt_ZAP_MyApp* game, const StateTextReading& reading) {
  int* settings = game->f_settings.Data();
  if (reading.settings.valid) {
    std::copy(reading.content.settings, reading.content.settings + kSettings, settings);
    DebugLog(String("Settings Loaded"));
    return;
  }
  DebugLog(String("Settings Checksum Invalid"));
  std::fill(settings, settings + kSettings, 0);
  settings[kSettingSound] = kSoundDefault;
}

void LoadBadges(rt_ZAP_MyApp* game, const StateTextReading& reading) {
  bool* flags = game->f_badgeGot.Data();
  for (int g = 0; g < kBadgeWords; ++g) {
    const uint32_t bits = reading.badges.valid ? static_cast<uint32_t>(reading.content.badgeWords[g]) : 0;
    for (int k = 0; k < kFlagsPerWord; ++k) flags[kFlagsPerWord * g + k] = ((bits >> k) & 1) != 0;
  }
  DebugLog(String(reading.badges.valid ? "Badges Loaded" : "Badge Checksum Invalid"));
}

void LoadTable(rt_ZAP_MyApp* game, const StateTextReading& reading, int r) {
  int* best = game->f_scores.Data() + kScoreListLength * r;
  int* recent = best + kRecentScoresOffset;
  // An invalid table is all zeroes in the reading.
  std::copy(reading.content.best[r], reading.content.best[r] + kScoreListLength, best);
  std::copy(reading.content.recent[r], reading.content.recent[r] + kScoreListLength, recent);
  Print(String("Highscore ") + String(r) + String(reading.tables[r].valid ? " Loaded" : " Checksum Invalid"));
}

}  // namespace

int rt_ZAP_MyApp::m_Load() {
  const StateTextReading reading = ReadStateText(rt_app_LoadState());
  // A section the text does not reach leaves the game's own values as they are.
  if (reading.settings.reached) LoadSettings(this, reading);
  AdjustPadSettings(f_settings.Data());
  if (reading.badges.reached) LoadBadges(this, reading);
  for (int r = 0; r < kScoreTables; ++r) {
    if (reading.tables[r].reached) LoadTable(this, reading, r);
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
