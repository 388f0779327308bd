// The controls screen: drawing from its layout, the cursor worked by logical keys and
// the pointer, and the wait for a new key or button, which reads the input device
// directly since any key may be the new one. Every change is written to controls.conf.
#include "game/controls_screen.h"

#include <algorithm>
#include <string>

#include "framework/input.h"
#include "game/app.h"
#include "game/controls_file.h"
#include "game/controls_screen_layout.h"
#include "game/globals.h"
#include "host/controls_store.h"

namespace {

constexpr float kBlipVolume = 0.5f;
constexpr float kMoveRate = 1.2f, kCancelRate = 0.8f, kBackRate = 1.0f;
constexpr const char* kHeadings[kControlsColumns] = {"Key", "Also", "Pad"};
constexpr const char* kButtonNames[2] = {"Defaults", "Back"};
constexpr const char* kWaitingText = "press";
// Keys that are never bound here: Esc cancels the wait, F11 switches full screen.
constexpr int kFullScreenKey = kKeyF1 + 10;
// The opener on the title menu for keyboard and pad alone.
constexpr int kOpenerKey = kKeyTab;
constexpr int kOpenerPadButton = kPadButtonBack;

void Blip(rt_ZAP_MyApp* game, float rate) { game->m_PlaySFX(kSoundBlip, rate, kBlipVolume, 0); }

std::string Clipped(std::string text, int chars) {
  if (static_cast<int>(text.size()) > chars) text = text.substr(0, chars > 1 ? chars - 1 : 0) + "~";
  return text;
}

std::string CellText(const KeyBindings& bindings, int action, int column) {
  const ActionBinding& binding = bindings.actions[action];
  std::string text;
  if (column == kColumnFirstKey) {
    if (binding.keys[0] != kNoKey) text = KeyShownName(binding.keys[0]);
  } else if (column == kColumnSecondKey) {
    for (size_t i = 1; i < binding.keys.size(); ++i) {
      if (binding.keys[i] != kNoKey) text += (text.empty() ? "" : " ") + KeyShownName(binding.keys[i]);
    }
  } else if (binding.padButton != kNoPadButton) {
    text = KeyShownName(kKeyCodeJoy0 + binding.padButton);
  }
  return text.empty() ? "-" : text;
}

// The first key the action holds, as the help line names it.
std::string FirstKeyName(const KeyBindings& bindings, int action) {
  const int key = bindings.actions[action].keys[0];
  return key == kNoKey ? std::string("-") : KeyShownName(key);
}

void Text(rt_ZAP_MyApp* game, float x, float y, const std::string& text, float alignX) {
  game->m_Text(x, y, String(text.c_str()), alignX, 1);
}

void Box(rt_ZAP_MyApp* game, const ControlsBox& box) { game->m_Rect(box.left, box.top, box.width, box.height); }

void Draw(rt_ZAP_MyApp* game, const ControlsScreenLayout& l, const ControlsScreen& cs) {
  const KeyBindings& bindings = game->f_keyBindings;
  const float charW = static_cast<float>(game->f_imageInfo[ZapInfo(game->f_fontSlot, kInfoWidth)]) * l.textSize;
  game->m_CLS2D(kScreenNavy, 1);
  game->m_ResetDraw();
  game->m_SetCol(kTitleGold, 1);
  game->m_SetSize(l.titleSize);
  Text(game, l.titleX, l.titleY, "Controls", 1);

  // m_Text's left alignment centres the first glyph on x.
  game->m_SetSize(l.textSize);
  game->m_SetCol(kHeadingLime, 1);
  Text(game, l.nameX + charW / 2, l.headerY, "Action", 0);
  for (int c = 0; c < kControlsColumns; ++c) Text(game, l.cells[0][c].left + charW, l.headerY, kHeadings[c], 0);

  for (int a = 0; a < kControlActions; ++a) {
    const float y = l.cells[a][0].top + l.cells[a][0].height / 2;
    game->m_SetCol(kWhite, 1);
    Text(game, l.nameX + charW / 2, y, ActionName(a), 0);
    for (int c = 0; c < kControlsColumns; ++c) {
      const bool chosen = cs.row == a && cs.column == c;
      if (chosen) {
        if (cs.waiting) {
          game->m_SetCol(kGoGreen, 0.8f);
        } else {
          game->m_SetCol(kChosenOrange, 0.7f);
        }
        Box(game, l.cells[a][c]);
      }
      game->m_SetCol(kWhite, 1);
      const std::string text = chosen && cs.waiting ? kWaitingText : CellText(bindings, a, c);
      Text(game, l.cells[a][c].left + charW, y, Clipped(text, l.cellChars[c]), 0);
    }
  }

  for (int b = 0; b < 2; ++b) {
    const bool chosen = cs.row == kControlsButtonRow && cs.column == b;
    if (chosen) {
      game->m_SetCol(kChosenOrange, 0.9f);
    } else {
      game->m_SetCol(kButtonBlue, 0.8f);
    }
    Box(game, l.buttons[b]);
    game->m_SetCol(kWhite, 1);
    Text(game, l.buttons[b].left + l.buttons[b].width / 2, l.buttons[b].top + l.buttons[b].height / 2, kButtonNames[b], 1);
  }

  game->m_SetCol(kHintYellow, 1);
  const std::string help = cs.waiting ? "Press the new key or pad button   Esc: cancel"
                                      : FirstKeyName(bindings, kActionFire) + ": change   " +
                                            FirstKeyName(bindings, kActionPause) + ": back";
  Text(game, rt_ZAP_jscrw / 2, l.helpY, help, 1);
  game->m_ResetDraw();
}

void Save(rt_ZAP_MyApp* game) { SaveKeyBindingsFile(ControlsFilePath(), game->f_keyBindings); }

void Close(rt_ZAP_MyApp* game) {
  ControlsScreen& cs = game->f_controlsScreen;
  cs.open = false;
  cs.waiting = false;
  // The press that closed the screen does not also work the menu under it.
  game->f_keyLatch = 1;
  game->f_pointerLatch = 1;
  Blip(game, kBackRate);
}

// Fire or a click on the chosen place or button.
void Act(rt_ZAP_MyApp* game) {
  ControlsScreen& cs = game->f_controlsScreen;
  if (cs.row < kControlsButtonRow) {
    cs.waiting = true;
    cs.armed = false;
    Blip(game, kMoveRate);
  } else if (cs.column == kButtonDefaults) {
    game->f_keyBindings = DefaultKeyBindings();
    Save(game);
    game->m_PlaySFX(kSoundConfirm, 1, 1, 0);
  } else {
    Close(game);
  }
}

int ColumnsOf(int row) { return row == kControlsButtonRow ? 2 : kControlsColumns; }

// A logical key that is down while the key latch is free; uses the latch up.
bool KeyAction(rt_ZAP_MyApp* game, int key) {
  if (game->f_keyLatch != 0 || game->m_PlayKey(key) == 0) return false;
  game->f_keyLatch = 1;
  return true;
}

void Keys(rt_ZAP_MyApp* game) {
  ControlsScreen& cs = game->f_controlsScreen;
  if (KeyAction(game, kPlayKeyFire)) {
    Act(game);
    return;
  }
  if (KeyAction(game, kPlayKeyBack)) {
    Close(game);
    return;
  }
  const struct {
    int key, rows, columns;
  } steps[] = {{kPlayKeyUp, -1, 0}, {kPlayKeyDown, 1, 0}, {kPlayKeyLeft, 0, -1}, {kPlayKeyRight, 0, 1}};
  for (const auto& step : steps) {
    if (!KeyAction(game, step.key)) continue;
    const int row = std::clamp(cs.row + step.rows, 0, kControlsButtonRow);
    const int column = std::clamp(cs.column + step.columns, 0, ColumnsOf(row) - 1);
    if (row != cs.row || column != cs.column) Blip(game, kMoveRate);
    cs.row = row;
    cs.column = column;
    return;
  }
}

// A press of the pointer picks what it is on: a place starts the wait, a button acts.
void Pointer(rt_ZAP_MyApp* game, const ControlsScreenLayout& l) {
  if (game->f_pointerDown == 0 || game->f_pointerLatch != 0) return;
  game->f_pointerLatch = 1;
  ControlsScreen& cs = game->f_controlsScreen;
  const float x = static_cast<float>(game->f_touchX[0]), y = static_cast<float>(game->f_touchY[0]);
  for (int a = 0; a < kControlActions; ++a) {
    for (int c = 0; c < kControlsColumns; ++c) {
      if (!l.cells[a][c].Holds(x, y)) continue;
      cs.row = a;
      cs.column = c;
      Act(game);
      return;
    }
  }
  for (int b = 0; b < 2; ++b) {
    if (!l.buttons[b].Holds(x, y)) continue;
    cs.row = kControlsButtonRow;
    cs.column = b;
    Act(game);
    return;
  }
}

bool Bindable(int code) {
  // Either shift or control is bound as the pair, which is what the game reads.
  if (code >= kKeyLeftShift && code <= kKeyRightControl) return false;
  return code != kKeyEscape && code != kFullScreenKey && !KeyStableName(code).empty();
}

constexpr int kFirstKeyboardCode = kKeyBackspace;
constexpr int kEndOfCodes = kKeyCodeJoy0 + kJoyButtons;

bool AnyKeyDown() {
  for (int code = kFirstKeyboardCode; code < kEndOfCodes; ++code) {
    if (rt_input_KeyDown(code)) return true;
  }
  return false;
}

// The first key or button pressed since the last update that can be bound, or 0.
int NewPress() {
  for (int code = kFirstKeyboardCode; code < kEndOfCodes; ++code) {
    if (Bindable(code) && (rt_input_KeyHit(code) > 0 || rt_input_KeyDown(code))) return code;
  }
  return 0;
}

void Wait(rt_ZAP_MyApp* game) {
  ControlsScreen& cs = game->f_controlsScreen;
  const bool pointer = game->f_pointerDown != 0 && game->f_pointerLatch == 0;
  if (rt_input_KeyHit(kKeyEscape) > 0 || rt_input_KeyDown(kKeyEscape) || pointer) {
    cs.waiting = false;
    game->f_keyLatch = 1;
    if (pointer) game->f_pointerLatch = 1;
    Blip(game, kCancelRate);
    return;
  }
  // The press that started the wait is not the new key.
  if (!cs.armed) {
    cs.armed = !AnyKeyDown();
    if (!cs.armed) return;
  }
  const int code = NewPress();
  if (code == 0) return;
  if (KeyIsPadButton(code)) {
    game->f_keyBindings = AssignPadButton(game->f_keyBindings, cs.row, code - kKeyCodeJoy0);
  } else {
    const int place = cs.column == kColumnSecondKey ? kSecondKey : kFirstKey;
    game->f_keyBindings = AssignKey(game->f_keyBindings, cs.row, place, code);
  }
  Save(game);
  cs.waiting = false;
  game->f_keyLatch = 1;  // the new key acts from its next press
  game->m_PlaySFX(kSoundConfirm, 1, 1, 0);
}

}  // namespace

void ZapOpenControlsScreen(rt_ZAP_MyApp* game) {
  game->f_controlsScreen = ControlsScreen{};
  game->f_controlsScreen.open = true;
}

void ZapControlsScreenUpdate(rt_ZAP_MyApp* game) {
  ControlsScreen& cs = game->f_controlsScreen;
  const float cw = static_cast<float>(game->f_imageInfo[ZapInfo(game->f_fontSlot, kInfoWidth)]);
  const float ch = static_cast<float>(game->f_imageInfo[ZapInfo(game->f_fontSlot, kInfoHeight)]);
  const ControlsScreenLayout layout = MakeControlsScreenLayout(rt_ZAP_jscrw, rt_ZAP_jscrh, cw, ch);
  if (cs.waiting) {
    Wait(game);
  } else {
    Pointer(game, layout);
    if (cs.open && !cs.waiting) Keys(game);
  }
  // Drawn after acting, so the picture shows this update's choice (the last update's
  // draw list stays on screen once the screen has closed, until the menu records).
  if (cs.open) Draw(game, layout, cs);
}

bool ZapControlsOpenerPressed(rt_ZAP_MyApp* game) {
  const KeyBindings& bindings = game->f_keyBindings;
  const bool key = bindings.ActionOfKey(kOpenerKey) < 0 && rt_input_KeyHit(kOpenerKey) > 0;
  const bool pad = bindings.ActionOfPadButton(kOpenerPadButton) < 0 && rt_input_KeyHit(kKeyCodeJoy0 + kOpenerPadButton) > 0;
  return key || pad;
}
