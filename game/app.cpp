// The game object's life: construction, marking, creation and what suspending and
// resuming do. Relies on the host's app module for the update rate and on the
// graphics module for the window size.
#include "game/app.h"

#include "game/controls_file.h"
#include "game/settings_file.h"
#include "game/globals.h"
#include "game/music_switch.h"
#include "host/controls_store.h"
#include "host/settings_store.h"

namespace {

constexpr int kUpdatesPerSecond = 60;
constexpr int kSuspendedUpdatesPerSecond = 5;  // keeps a backgrounded game cheap

}  // namespace

rt_ZAP_MyApp::rt_ZAP_MyApp() {
  gc_assign(f_music, gc_new<rt_VERoraru_KVPlayer>());
  f_images = Array<rt_graphics_Image*>(kImageSlots);
  f_imageInfo = Array<int>(kInfoPerSlot * kImageSlots);
  f_popupBadge = Array<int>(kPopups);
  f_popupAge = Array<int>(kPopups);
  f_badgeGot = Array<bool>(kBadges);
  f_padKeys = Array<int>(kPadKeys);
  f_settings = Array<int>(kSettings);
  f_scores = Array<int>(kScores);
  f_sfxChannels = Array<int>(kSfxChannels);
  f_drawList = Array<float>(kDrawListFloats);
  f_touchDown = Array<int>(kTouches);
  f_touchX = Array<int>(kTouches);
  f_touchY = Array<int>(kTouches);
  f_sounds = Array<rt_audio_Sound*>(kSoundSlots);
  f_bags = Array<float>(kBagFloats);
  f_tanks = Array<float>(kTankFloats);
  f_tankState = Array<float>(kTankFloats);
}

void rt_ZAP_MyApp::mark() {
  rt_app_App::mark();
  gc_enqueue(f_music);
  f_images.Enqueue();
  f_imageInfo.Enqueue();
  f_popupBadge.Enqueue();
  f_popupAge.Enqueue();
  f_badgeGot.Enqueue();
  f_padKeys.Enqueue();
  f_settings.Enqueue();
  f_scores.Enqueue();
  f_sfxChannels.Enqueue();
  f_drawList.Enqueue();
  f_touchDown.Enqueue();
  f_touchX.Enqueue();
  f_touchY.Enqueue();
  f_sounds.Enqueue();
  f_bags.Enqueue();
  f_tanks.Enqueue();
  f_tankState.Enqueue();
}

int rt_ZAP_MyApp::m_OnCreate() {
  f_mode = kModeMenu;
  rt_app_SetUpdateRate(kUpdatesPerSecond);
  f_deviceWidth = rt_graphics_DeviceWidth();
  f_deviceHeight = rt_graphics_DeviceHeight();
  ZapMusicCreate(this);
  m_Reload();
  f_scoreTable = kMenuScoreTable;
  f_menuSlide = -32;
  f_paused = 0;
  f_pauseDir = -1;
  f_pauseOffset = -64;

  // Start state; m_Load replaces it with what was saved.
  for (int k = 0; k < f_popupBadge.Length(); ++k) f_popupBadge[k] = 0;
  for (int k = 0; k < f_popupAge.Length(); ++k) f_popupAge[k] = 0;
  for (int k = 0; k < f_badgeGot.Length(); ++k) f_badgeGot[k] = false;
  for (int k = 0; k < f_padKeys.Length(); ++k) f_padKeys[k] = 0;
  for (int k = 0; k < f_settings.Length(); ++k) f_settings[k] = 0;
  for (int k = 0; k < f_scores.Length(); ++k) f_scores[k] = 0;
  f_settings[kSettingSound] = 1;
  m_Load();
  f_keyBindings = LoadKeyBindingsFile(ControlsFilePath());
  f_playerSettings = LoadPlayerSettingsFile(SettingsFilePath());

  for (int k = 0; k < f_sfxChannels.Length(); ++k) f_sfxChannels[k] = k;
  return 0;
}

// Coming back from the background the pause menu is open if a game was on; the
// same assignments serve both directions.
static void PauseForBackground(rt_ZAP_MyApp* game) {
  if (ZapInGame(game->f_mode)) {
    game->f_paused = 1;
    game->f_pauseDir = 1;
    game->f_pauseOffset = static_cast<int>(0.5f * rt_ZAP_jscrh);
  } else {
    game->f_paused = game->f_pauseDir = game->f_pauseOffset = 0;
  }
}

int rt_ZAP_MyApp::m_OnSuspend() {
  m_iCade(0);
  PauseForBackground(this);
  rt_app_SetUpdateRate(kSuspendedUpdatesPerSecond);
  m_Save();
  return 0;
}

int rt_ZAP_MyApp::m_OnResume() {
  PauseForBackground(this);
  rt_app_SetUpdateRate(kUpdatesPerSecond);
  m_iCade(0);
  return 0;
}
