// The settings screen: drawing from its layout and the rows worked by logical keys and
// the pointer. Every change is written to settings.conf and heard at once: the effects
// row plays its blip at the new volume. The flashing row is a switch: either side, or
// fire, turns it over.
#include "game/settings_screen.h"

#include <algorithm>
#include <string>

#include "framework/input.h"
#include "game/app.h"
#include "game/globals.h"
#include "game/settings_file.h"
#include "game/settings_screen_layout.h"
#include "host/settings_store.h"

namespace {

constexpr float kBlipVolume = 0.5f;
constexpr float kMoveRate = 1.2f, kBackRate = 1.0f, kLessRate = 0.9f, kMoreRate = 1.1f;
constexpr const char* kRowNames[kSettingsValueRows] = {"Music", "Effects", "Flashes"};
// The flashing switch's two values as the row shows them.
constexpr const char* kFewerFlashes = "Fewer";
constexpr const char* kAllFlashes = "All";
// The opener on the title menu for keyboard and pad alone.
constexpr int kOpenerKey = kKeyF1 + 1;
constexpr int kOpenerPadButton = kPadButtonLeftBumper;

void Blip(rt_ZAP_MyApp* game, float rate) { game->m_PlaySFX(kSoundBlip, rate, kBlipVolume, 0); }

int& VolumeOf(rt_ZAP_MyApp* game, int row) {
  return row == kSettingsRowMusic ? game->f_playerSettings.musicVolume : game->f_playerSettings.effectsVolume;
}

// What a row's value reads: "80%", or the flashing switch's word.
std::string ValueText(rt_ZAP_MyApp* game, int row) {
  if (row == kSettingsRowFlashing) return game->f_playerSettings.reduceFlashing ? kFewerFlashes : kAllFlashes;
  return std::to_string(VolumeOf(game, row)) + "%";
}

void Text(rt_ZAP_MyApp* game, float x, float y, const std::string& text, float alignX) {
  game->m_Text(x, y, String(text.c_str()), alignX, 1);
}

void Box(rt_ZAP_MyApp* game, const ControlsBox& box) { game->m_Rect(box.left, box.top, box.width, box.height); }

// The name of the first key bound to an action, for the help line.
std::string KeyOf(rt_ZAP_MyApp* game, int action) {
  const int key = game->f_keyBindings.actions[action].keys[0];
  return key == kNoKey ? std::string("-") : KeyShownName(key);
}

void Draw(rt_ZAP_MyApp* game, const SettingsScreenLayout& l) {
  const SettingsScreen& ss = game->f_settingsScreen;
  const float charW = static_cast<float>(game->f_imageInfo[ZapInfo(game->f_fontSlot, kInfoWidth)]) * l.textSize;
  game->m_CLS2D(kScreenNavy, 1);
  game->m_ResetDraw();
  game->m_SetCol(kTitleGold, 1);
  game->m_SetSize(l.titleSize);
  Text(game, l.titleX, l.titleY, "Sound", 1);
  game->m_SetSize(l.textSize);
  for (int r = 0; r < kSettingsValueRows; ++r) {
    if (ss.row == r) {
      game->m_SetCol(kChosenOrange, 0.7f);
      Box(game, l.row[r]);
    }
    game->m_SetCol(kButtonBlue, 0.9f);
    Box(game, l.less[r]);
    Box(game, l.more[r]);
    game->m_SetCol(kWhite, 1);
    // m_Text's left alignment centres the first glyph on x.
    Text(game, l.nameX + charW / 2, l.rowY[r], kRowNames[r], 0);
    Text(game, l.less[r].left + l.less[r].width / 2, l.rowY[r], "-", 1);
    Text(game, l.more[r].left + l.more[r].width / 2, l.rowY[r], "+", 1);
    Text(game, l.valueX, l.rowY[r], ValueText(game, r), 1);
  }
  if (ss.row == kSettingsRowBack) {
    game->m_SetCol(kChosenOrange, 0.9f);
  } else {
    game->m_SetCol(kButtonBlue, 0.8f);
  }
  Box(game, l.back);
  game->m_SetCol(kWhite, 1);
  Text(game, l.back.left + l.back.width / 2, l.back.top + l.back.height / 2, "Back", 1);
  game->m_SetCol(kHintYellow, 1);
  Text(game, rt_ZAP_jscrw / 2, l.helpY, "Left/Right: change   " + KeyOf(game, kActionPause) + ": back", 1);
  game->m_ResetDraw();
}

void Close(rt_ZAP_MyApp* game) {
  game->f_settingsScreen.open = false;
  // The press that closed the screen does not also work the menu under it.
  game->f_keyLatch = 1;
  game->f_pointerLatch = 1;
  Blip(game, kBackRate);
}

// The flashing switch turned over; saved at once.
void Flip(rt_ZAP_MyApp* game, int steps) {
  bool& reduce = game->f_playerSettings.reduceFlashing;
  reduce = !reduce;
  SavePlayerSettingsFile(SettingsFilePath(), game->f_playerSettings);
  Blip(game, steps < 0 ? kLessRate : kMoreRate);
}

// A value row moved by steps; saved and heard at the new level.
void Change(rt_ZAP_MyApp* game, int row, int steps) {
  if (row == kSettingsRowFlashing) {
    Flip(game, steps);
    return;
  }
  int& volume = VolumeOf(game, row);
  const int changed = SteppedVolume(volume, steps);
  if (changed == volume) return;
  volume = changed;
  SavePlayerSettingsFile(SettingsFilePath(), game->f_playerSettings);
  Blip(game, steps < 0 ? kLessRate : kMoreRate);
}

bool KeyAction(rt_ZAP_MyApp* game, int key) {
  if (game->f_keyLatch != 0 || game->m_PlayKey(key) == 0) return false;
  game->f_keyLatch = 1;
  return true;
}

void Keys(rt_ZAP_MyApp* game) {
  SettingsScreen& ss = game->f_settingsScreen;
  if (KeyAction(game, kPlayKeyBack) || (ss.row == kSettingsRowBack && KeyAction(game, kPlayKeyFire))) {
    Close(game);
    return;
  }
  if (ss.row == kSettingsRowFlashing && KeyAction(game, kPlayKeyFire)) {
    Flip(game, 1);
    return;
  }
  const struct {
    int key, rows, steps;
  } moves[] = {{kPlayKeyUp, -1, 0}, {kPlayKeyDown, 1, 0}, {kPlayKeyLeft, 0, -1}, {kPlayKeyRight, 0, 1}};
  for (const auto& move : moves) {
    if (move.steps != 0 && ss.row == kSettingsRowBack) continue;
    if (!KeyAction(game, move.key)) continue;
    if (move.steps != 0) {
      Change(game, ss.row, move.steps);
    } else {
      const int row = std::clamp(ss.row + move.rows, 0, kSettingsRows - 1);
      if (row != ss.row) Blip(game, kMoveRate);
      ss.row = row;
    }
    return;
  }
}

void Pointer(rt_ZAP_MyApp* game, const SettingsScreenLayout& l) {
  if (game->f_pointerDown == 0 || game->f_pointerLatch != 0) return;
  game->f_pointerLatch = 1;
  SettingsScreen& ss = game->f_settingsScreen;
  const float x = static_cast<float>(game->f_touchX[0]), y = static_cast<float>(game->f_touchY[0]);
  if (l.back.Holds(x, y)) {
    ss.row = kSettingsRowBack;
    Close(game);
    return;
  }
  for (int r = 0; r < kSettingsValueRows; ++r) {
    if (l.less[r].Holds(x, y) || l.more[r].Holds(x, y)) {
      ss.row = r;
      Change(game, r, l.less[r].Holds(x, y) ? -1 : 1);
      return;
    }
  }
}

}  // namespace

void ZapOpenSettingsScreen(rt_ZAP_MyApp* game) {
  game->f_settingsScreen = SettingsScreen{};
  game->f_settingsScreen.open = true;
}

void ZapSettingsScreenUpdate(rt_ZAP_MyApp* game) {
  const float cw = static_cast<float>(game->f_imageInfo[ZapInfo(game->f_fontSlot, kInfoWidth)]);
  const float ch = static_cast<float>(game->f_imageInfo[ZapInfo(game->f_fontSlot, kInfoHeight)]);
  const SettingsScreenLayout layout = MakeSettingsScreenLayout(rt_ZAP_jscrw, rt_ZAP_jscrh, cw, ch);
  Pointer(game, layout);
  if (game->f_settingsScreen.open) Keys(game);
  // Drawn after acting, so the picture shows this update's choice.
  if (game->f_settingsScreen.open) Draw(game, layout);
}

bool ZapSettingsOpenerPressed(rt_ZAP_MyApp* game) {
  const KeyBindings& bindings = game->f_keyBindings;
  const bool key = bindings.ActionOfKey(kOpenerKey) < 0 && rt_input_KeyHit(kOpenerKey) > 0;
  const bool pad = bindings.ActionOfPadButton(kOpenerPadButton) < 0 && rt_input_KeyHit(kKeyCodeJoy0 + kOpenerPadButton) > 0;
  return key || pad;
}
