// One update of the game: pointer sampling, the key latch, the credits back key, the
// dispatch on the game mode, loading, iCade letters and badge pop-ups, in that order.
// Relies on the input module for the pointer and touches.
#include "framework/input.h"
#include "game/app.h"
#include "game/save_notice.h"
#include "game/globals.h"
#include "game/music_switch.h"
#include "host/startup_timing.h"

namespace {

// Every logical key the latch watches, in the order they are asked.
constexpr int kLatchKeys[] = {kPlayKeyUp,       kPlayKeyLeft,     kPlayKeyRight,    kPlayKeyDown,    kPlayKeyFire,
                              kPlayKeyAction2,  kPlayKeyAction3,  kPlayKeyAction4,  kPlayKeyCabinetU, kPlayKeyCabinetI,
                              kPlayKeyCabinetO, kPlayKeyCabinetL, kPlayKeyBack};

}  // namespace

void rt_ZAP_MyApp::m_SamplePointer() {
  f_prevMouseX = f_mouseX;
  f_prevMouseY = f_mouseY;
  // The first render sets the scale; before it, window pixels are taken as they are.
  float sx = f_scaleX > 0 ? f_scaleX : 1.0f;
  float sy = f_scaleY > 0 ? f_scaleY : 1.0f;
  f_mouseX = static_cast<int>(rt_input_MouseX() / sx);
  f_mouseY = static_cast<int>(rt_input_MouseY() / sy);
  // A fresh press has no movement.
  if (f_mouseWasDown == 0 && rt_input_KeyDown(kKeyCodeMouseLeft)) {
    f_prevMouseX = f_mouseX;
    f_prevMouseY = f_mouseY;
  }
  f_pointerDown = rt_input_MouseDown(0);
  f_pointerHit = rt_input_MouseHit(0);

  for (int touch = 0; touch < kTouches; ++touch) {
    f_touchDown[touch] = 0;
    f_touchX[touch] = kZapNone;
    f_touchY[touch] = kZapNone;
    // A touch (or click) that went down and up again since the last update counts as
    // down for this one, as a key tapped between two updates does: else it is lost.
    if (rt_input_KeyDown(kKeyCodeTouch0 + touch) || rt_input_KeyHit(kKeyCodeTouch0 + touch)) {
      f_touchDown[touch] = 1;
      f_touchX[touch] = static_cast<int>(rt_input_TouchX(touch) / sx);
      f_touchY[touch] = static_cast<int>(rt_input_TouchY(touch) / sy);
      f_pointerDown = 1;
    }
  }

  f_mouseWasDown = rt_input_MouseDown(0);
  if (f_pointerDown == 0) f_pointerLatch = 0;
}

int rt_ZAP_MyApp::m_OnUpdate() {
  ZapMusicUpdate(this);
  // 1. Pointer.
  m_SamplePointer();

  // 2. Key latch: released once no logical key is held. A tap since the last update
  // does not hold it, so the tap itself can act in this update.
  bool anyKey = false;
  for (int key : kLatchKeys) {
    if (m_PlayKeyHeld(key)) {
      anyKey = true;
      break;
    }
  }
  if (!anyKey) f_keyLatch = 0;

  // 3. The back key closes the credits box and is used up by it.
  if (f_keyLatch == 0 && f_pointerLatch == 0 && m_PlayKey(kPlayKeyBack) && f_mode == kModeMenu && f_creditsOpen != 0) {
    f_creditsOpen = 0;
    f_keyLatch = 1;
    f_pointerLatch = 1;
  }

  // 4. Mode work, unless assets are loading.
  if (f_loadStep == 0) {
    switch (f_mode) {
      case kModeMenu:
        if (f_settingsScreen.open) {
          ZapSettingsScreenUpdate(this);
        } else if (f_controlsScreen.open) {
          ZapControlsScreenUpdate(this);
        } else if (f_board.screenOpen) {
          ZapBoardScreenUpdate(this);
        } else {
          m_Menu();
          NoteTitleMenuDrawn();
        }
        break;
      case kModeBackToMenu:
        m_LoadMenu();
        f_mode = kModeMenu;
        break;
      case kModePlaying:
        // Opened from the pause menu: the paused game waits under it.
        if (f_controlsScreen.open) {
          ZapControlsScreenUpdate(this);
          break;
        }
        if (f_settingsScreen.open) {
          ZapSettingsScreenUpdate(this);
          break;
        }
        m_Game();
        m_InGame();
        ZapControlsHintUpdate(this);
        break;
      case kModeStarting:
        m_LoadGame();
        f_controlsHint.Start();
        break;
      default:
        break;
    }
    if (f_mode == kModePlaying && f_gameOver > 0) m_GameOver();
    // The game-over overlay keeps fading over the menu.
    if (f_mode == kModeMenu || f_mode == kModeBackToMenu) m_GameOver();
    if (f_mode == kModeMenu && f_creditsOpen == 1) m_CreditBox();
  }

  // 5. Loading, started before this update or by the handler just run.
  if (f_loadStep > 0) m_Loader();

  // 6. iCade letters.
  if (rt_ZAP_iCadeControls == 1) m_DecodeICade();

  // 7. Badge pop-ups go on top of everything.
  m_ShowBadges();
  // 8. A failed save's bar, where the player sees it.
  ZapShowSaveNotice(this);
  return 0;
}
