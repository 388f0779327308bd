// A running game: its start, the ten steps of one update in their fixed order, the tank
// pass, tank slots, the arrival of computer tanks, scoring and the score display, the
// pause trigger, the game's whole random numbers and its sound effects. The steps'
// details live beside it: tanks.cpp, tank_ai.cpp, bags.cpp and playfield.cpp.
#include <cmath>
#include <cstdlib>

#include "framework/random.h"
#include "game/app.h"
#include "game/globals.h"
#include "game/play_numbers.h"

using namespace play;

namespace {

constexpr float kPauseButtonX = 16, kPauseButtonY = 16;
constexpr int kMenuSlideStart = -32;
constexpr float kScoreY = 32;
constexpr int kScoreEase = 6;     // the shown score closes a sixth of the gap per update
constexpr int kScoreSnap = 5;     // and jumps to the score once this close

}  // namespace

int rt_ZAP_MyApp::m_LoadGame() {
  f_score = 0;
  f_gameOver = 0;
  f_gameOverTime = 0;
  f_mode = kModePlaying;
  for (int slot = 0; slot < kTankSlots; ++slot) {
    Record(f_tanks, slot)[kTankKind] = kKindFree;
    Record(f_tankState, slot)[kStateGoal] = kGoalNone;
    // A tank that arrived just before the last game ended may still be counting down
    // in what is now a free slot; a free slot must never fall in.
    Record(f_tankState, slot)[kStateDropIn] = 0;
  }
  for (int slot = 0; slot < kBagSlots; ++slot) Record(f_bags, slot)[kBagOwner] = 0;
  rt_random_Seed = rt_app_GameSeed();
  m_AddTank(kKindPlayer, static_cast<int>(rt_ZAP_jscrw / 2), static_cast<int>(rt_ZAP_jscrh / 2), kPlayerStartHeading);
  f_moveTargetX = kNoTarget;
  f_aimX = kNoTarget;
  rt_random_Seed = rt_app_GameSeed();
  f_spawnTimer = kFirstArrival;
  f_enemyCount = 0;
  f_spawnedOnce = 0;
  // The shown score eases toward the score; starting from the last game's total it
  // would count down over the first updates of the new game.
  f_shownScore = 0;
  return 0;
}

int rt_ZAP_MyApp::m_Game() {
  // 1. Backdrop.
  m_DrawBackdrop();
  // 2. Pointer gestures: drive to a point, or aim from the tank.
  if (f_paused == 0 && f_gameOver == 0 && f_pointerDown > 0) m_PointerGestures();
  // 3. Move-target marker.
  m_DrawMoveMarker();
  // 4. Bags: flight, bounces, hits, pickups, drawing.
  m_BagPass();
  // 5. Tanks: controls, computer players, drop-in, turret, drawing, wrecks.
  m_TankPass();
  // 6. The game is over once the pass no longer met the player's tank.
  m_ResetDraw();
  if (f_playerFound == 0) f_gameOver = 1;
  // 7. Arrival of computer tanks.
  m_ArrivalSchedule();
  // 8. Aim point: gone once the press is released and used; then the aim drag.
  if (f_pointerLatch == 0) f_aimX = f_aimY = kNoTarget;
  m_AimDrag();
  // 9. Releasing the fire key allows the next throw.
  if (!m_PlayKey(kPlayKeyFire) && f_keyLatch == 2) f_keyLatch = 0;
  // 10. Score display.
  m_ShowScore();
  return 0;
}

void rt_ZAP_MyApp::m_TankPass() {
  const float W = rt_ZAP_jscrw, H = rt_ZAP_jscrh;
  const bool playing = f_paused == 0 && f_gameOver == 0;
  f_enemyCount = 0;
  f_playerFound = 0;
  m_ResetDraw();
  for (int slot = 0; slot < kTankSlots; ++slot) {
    float* tank = Record(f_tanks, slot);
    float* state = Record(f_tankState, slot);
    // (a) The player's tank: its position for everyone else, then its controls.
    if (tank[kTankKind] == kKindPlayer) {
      f_playerFound = 1;
      f_playerSlot = slot;
      if (state[kStateDropIn] == 0) {
        f_playerX = tank[kTankX];
        f_playerY = tank[kTankY];
        if (playing && tank[kTankHealth] > 0) m_PlayerControls(slot);
      }
    }
    // (b) Computer tanks, wrecks included, count as enemies until their slot is freed.
    if (tank[kTankKind] > kKindPlayer) {
      ++f_enemyCount;
      if (state[kStateDropIn] == 0 && playing && tank[kTankHealth] > 0) m_ComputerPlayer(slot);
    }
    // (c) Falling in.
    if (state[kStateDropIn] > 0 && tank[kTankKind] != kKindFree) m_DropIn(slot);
    // (d) Landed (or nearly): turret and drawing, or the wreck's explosion.
    if (tank[kTankKind] != kKindFree && state[kStateDropIn] < kLandedBelow) {
      if (tank[kTankHealth] > 0) {
        m_Turret(slot);
        m_DrawTank(slot);
      } else {
        m_Wreck(slot);
      }
    }
    // (e) Inside the field.
    tank[kTankX] = std::fmin(std::fmax(tank[kTankX], kFieldMargin), W - kFieldMargin);
    tank[kTankY] = std::fmin(std::fmax(tank[kTankY], kFieldMargin), H - kFieldMargin);
  }
}

int rt_ZAP_MyApp::m_AddTank(int kind, int x, int y, int heading) {
  int slot = kTankSlots - 1;
  while (slot >= 0 && Record(f_tanks, slot)[kTankKind] != kKindFree) --slot;
  if (slot >= 0) {
    float* tank = Record(f_tanks, slot);
    tank[kTankKind] = static_cast<float>(kind);
    tank[kTankX] = static_cast<float>(x);
    tank[kTankY] = static_cast<float>(y);
    tank[kTankHeading] = tank[kTankTurret] = static_cast<float>(heading);
    tank[kTankBags] = kStartBags;
    tank[kTankTread] = 0;
    tank[kTankHealth] = kStartHealth;
    tank[kTankTargetX] = kNoTarget;
    tank[kTankTargetY] = 0;
    float* state = Record(f_tankState, slot);
    for (int field = 0; field < kStateDropIn; ++field) state[field] = 0;
    state[kStateDropIn] = kDropInUpdates;
  }
  m_PlaySFX(kSoundTankArrives, 1.0f, 1.0f, 0);
  return 0;
}

void rt_ZAP_MyApp::m_ArrivalSchedule() {
  f_spawnTimer -= 1;
  const bool due = f_spawnTimer < 0 || (f_enemyCount == 0 && f_spawnedOnce == 1);
  if (!due) return;
  // The draws come in this order: heading, y, x, kind.
  const int heading = m_Rand(0, 360);
  const int y = m_Rand(kArrivalBorder, rt_ZAP_jscrh - kArrivalBorder);
  const int x = m_Rand(kArrivalBorder, rt_ZAP_jscrw - kArrivalBorder);
  const int kind = m_Rand(kKindComputerFirst, kKindComputerLast);
  m_AddTank(kind, x, y, heading);
  f_spawnTimer = kUpdatesPerSecond * m_Rand(kArrivalSecondsMin, kArrivalSecondsMax);
  f_spawnedOnce = 1;
}

void rt_ZAP_MyApp::m_ScoreHit(int owner, float healthLeft) {
  if (owner == f_playerSlot) f_score += kScorePlayerHit;
  // Any thrower's finishing hit counts for the player, and again on a burning wreck.
  if (healthLeft < 1) f_score += kScoreFinishingHit;
}

void rt_ZAP_MyApp::m_ShowScore() {
  m_ResetDraw();
  f_shownScore += (f_score - f_shownScore) / kScoreEase;
  if (std::abs(f_score - f_shownScore) <= kScoreSnap) f_shownScore = f_score;
  m_SetCol(kScoreGreen, 0.8f);
  m_SetSize(2);
  m_Text(rt_ZAP_jscrw * 0.5f, kScoreY, m_rstr(f_shownScore, kShownScoreDigits, String("0")), 1.0f, 1.0f);
}

int rt_ZAP_MyApp::m_InGame() {
  m_ResetDraw();
  f_menuSlide = kMenuSlideStart;  // the title menu slides in afresh next time
  if (m_PlayKey(kPlayKeyBack) && f_paused == 0 && f_keyLatch == 0) {
    f_keyLatch = 1;
    m_Pause();
  }
  if (m_Button(kImageIcons, kPauseButtonX, kPauseButtonY, kPauseButtonFrame) && f_pointerLatch == 0 && f_paused == 0) {
    f_pointerLatch = 1;
    m_Pause();
  }
  if (f_paused == 1) m_PauseMenu();
  return 0;
}

void rt_ZAP_MyApp::m_Pause() {
  f_paused = 1;
  f_pauseDir = 1;
  f_pauseChoice = 0;
  m_PlaySFX(kSoundBlip, 1.0f, 0.5f, 0);
}

// The same box m_Button tests, at the reset draw size the pause button is drawn with.
bool rt_ZAP_MyApp::m_OnPauseButton() {
  const float hw = static_cast<float>(f_imageInfo[ZapInfo(kImageIcons, kInfoWidth)]) * f_hdScale * 0.5f;
  const float hh = static_cast<float>(f_imageInfo[ZapInfo(kImageIcons, kInfoHeight)]) * f_hdScale * 0.5f;
  for (int touch = 0; touch < kTouches; ++touch) {
    const float tx = static_cast<float>(f_touchX[touch]), ty = static_cast<float>(f_touchY[touch]);
    if (kPauseButtonX - hw < tx && tx < kPauseButtonX + hw && kPauseButtonY - hh < ty && ty < kPauseButtonY + hh) return true;
  }
  return false;
}

int rt_ZAP_MyApp::m_Rand(float lo, float hi) {
  const float r = rt_random_Rnd();  // one step of the shared generator
  const float span = hi + 0.99f - lo;
  return static_cast<int>(std::floor(lo + span * r));
}

int rt_ZAP_MyApp::m_PlaySFX(int id, float rate, float volume, float pan) {
  const int mode = f_settings[kSettingSound];
  if (mode != 1 && mode != 2) return 0;
  f_sfxNext = (f_sfxNext + 1) % kEffectChannels;
  if (f_sfxNext < 0) f_sfxNext = 0;
  const int channel = f_sfxChannels[f_sfxNext];
  rt_audio_StopChannel(channel);
  // Numbers beyond the sound slots have no sound: the channel is still prepared.
  rt_audio_Sound* sound = id >= 0 && id < kSoundSlots ? static_cast<rt_audio_Sound*>(f_sounds[id]) : nullptr;
  if (sound && sound->Sample()) rt_audio_PlaySound(sound, channel, 0);
  rt_audio_SetChannelRate(channel, rate);
  rt_audio_SetChannelVolume(channel, volume * VolumeShare(f_playerSettings.effectsVolume));
  rt_audio_SetChannelPan(channel, pan);
  return 0;
}
