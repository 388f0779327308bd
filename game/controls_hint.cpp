// The controls hint: its wording, its wrapping, its clock and its drawing during play.
#include "game/controls_hint.h"

#include <algorithm>

#include "framework/input.h"
#include "game/app.h"
#include "game/globals.h"
#include "game/play_numbers.h"
#include "game/readable_text.h"

using play::Record;
using play::kKindPlayer;

namespace {

// Three spaces between items on one line; WrapHintItems counts their length.
constexpr const char* kItemGap = "   ";
constexpr float kHintBottomGap = 40;  // the hint's last line sits this far above the bottom

}  // namespace

std::vector<std::string> ControlsHintItems(bool gamepad, const KeyBindings& bindings) {
  // An action with nothing bound is left out rather than named "-".
  std::vector<std::string> items;
  auto add = [&items](const std::string& name, const char* what) {
    if (!name.empty()) items.push_back(name + ": " + what);
  };
  auto key = [&bindings](int action) {
    // Only the first key slot is named; a second key never appears in the hint.
    const int code = bindings.actions[action].keys[0];
    return code == kNoKey ? std::string() : KeyShownName(code);
  };
  auto button = [&bindings](int action) {
    const int n = bindings.actions[action].padButton;
    return n == kNoPadButton ? std::string() : KeyShownName(kKeyCodeJoy0 + n);
  };
  if (gamepad) {
    items.push_back("Stick: drive");
    add(button(kActionFire), "throw");
    add(button(kActionPause), "pause");
  } else {
    const int drive[] = {kActionForward, kActionLeft, kActionBack, kActionRight};
    const int arrows[] = {kKeyUp, kKeyLeft, kKeyDown, kKeyRight};
    bool onArrows = true;
    std::string names;
    for (int i = 0; i < 4; ++i) {
      // "Arrows" only when forward, left, back and right have the up, left, down and right arrow
      // keys first, in that pairing; otherwise the bound names are joined by single spaces, and
      // with none bound the item is left out.
      onArrows = onArrows && bindings.actions[drive[i]].keys[0] == arrows[i];
      const std::string name = key(drive[i]);
      if (!name.empty()) names += (names.empty() ? "" : " ") + name;
    }
    add(onArrows ? std::string("Arrows") : names, "drive");
    add(key(kActionFire), "throw");
    add(key(kActionPause), "pause");
    items.push_back("Click: go there");
    items.push_back("Drag tank: aim");
  }
  items.push_back("F11: full screen");
  return items;
}

std::vector<std::string> ControlsHintItems(bool gamepad) { return ControlsHintItems(gamepad, DefaultKeyBindings()); }

std::vector<std::string> WrapHintItems(const std::vector<std::string>& items, int maxChars) {
  std::vector<std::string> lines;
  const size_t gap = std::string(kItemGap).size();
  for (const std::string& item : items) {
    // (A width below one character puts each item on its own line.)
    if (!lines.empty() && maxChars > 0 && lines.back().size() + gap + item.size() <= static_cast<size_t>(maxChars)) {
      lines.back() += kItemGap + item;
    } else {
      lines.push_back(item);
    }
  }
  return lines;
}

void ControlsHint::Start() {
  // Only the first Start finds shownOnce false, so later games leave the hint inactive.
  active = !shownOnce;
  shownOnce = true;
  age = 0;
  // With -1 the first Step cannot read a throw.
  lastBags = -1;
}

void ControlsHint::Step(bool paused, int playerBags) {
  if (!active) return;
  // A drop from a known count is a throw; -1 on either side (no player tank) is not one, and a
  // pickup only raises the count.
  const bool threw = lastBags >= 0 && playerBags >= 0 && playerBags < lastBags;
  lastBags = playerBags;
  // lastBags is still tracked while paused, but age does not advance.
  if (paused) return;
  // Jumping to kHintShowUpdates starts the fade at once; max keeps a fade already under way from
  // restarting.
  if (threw) age = std::max(age, kHintShowUpdates);
  ++age;
  // 300 updates in full, then 30 of fade: the hint goes at age 330.
  if (age >= kHintShowUpdates + kHintFadeUpdates) active = false;
}

float ControlsHint::Alpha() const {
  if (!active) return 0;
  if (age <= kHintShowUpdates) return 1;
  // At age 315 the alpha is 1 - 15/30 = 0.5.
  return std::max(0.0f, 1.0f - static_cast<float>(age - kHintShowUpdates) / kHintFadeUpdates);
}

bool ZapGamepadPresent() { return rt_input_device != nullptr && rt_input_JoystickPresent() != 0; }

void ZapControlsHintUpdate(rt_ZAP_MyApp* game) {
  ControlsHint& hint = game->f_controlsHint;
  int bags = -1;
  for (int slot = 0; slot < kTankSlots; ++slot) {
    const float* tank = Record(game->f_tanks, slot);
    // The last player tank in slot order gives the count; with none, it stays -1.
    if (tank[kTankKind] == kKindPlayer) bags = static_cast<int>(tank[kTankBags]);
  }
  hint.Step(game->f_paused != 0, bags);
  const float alpha = hint.Alpha();
  // The clock has already been stepped, so a paused or finished game hides the hint without losing
  // its state.
  if (alpha <= 0 || game->f_paused != 0 || game->f_gameOver != 0) return;

  const float w = rt_ZAP_jscrw, h = rt_ZAP_jscrh;
  const float size = std::max(1.0f, ZapLeastTextSize(game->f_scaleX));
  const float cw = static_cast<float>(game->f_imageInfo[ZapInfo(game->f_fontSlot, kInfoWidth)]) * size;
  const float ch = static_cast<float>(game->f_imageInfo[ZapInfo(game->f_fontSlot, kInfoHeight)]) * size;
  // 16 pixels of margin; a zero font width gives 1, which puts each item on its own line.
  const int maxChars = cw > 0 ? static_cast<int>((w - 16) / cw) : 1;
  const std::vector<std::string> lines =
      WrapHintItems(ControlsHintItems(ZapGamepadPresent(), game->f_keyBindings), maxChars);
  const float step = ch + 2;
  // Lines are stacked upward, so the last one ends kHintBottomGap above the bottom whatever the
  // line count.
  const float top = h - kHintBottomGap - step * static_cast<float>(lines.size());

  game->m_ResetDraw();
  game->m_SetCol(kBlack, kTextBandAlpha * alpha);
  // The band reaches 4 pixels above the first line and 2 below the last, behind every line.
  game->m_Rect(0, top - 4, w, step * static_cast<float>(lines.size()) + 6);
  game->m_SetCol(kHintColour, alpha);
  game->m_SetSize(size);
  for (size_t i = 0; i < lines.size(); ++i) {
    game->m_Text(w / 2, top + step * (static_cast<float>(i) + 0.5f), String(lines[i].c_str()), 1, 1);
  }
  // Resetting keeps the hint's colour and size off whatever is drawn next.
  game->m_ResetDraw();
}
