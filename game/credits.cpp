// The credits box over the title menu: who made the game and with what, and how to close
// it. Any pointer press closes it (the back key does too, in the update's own step). The
// box is as tall as its lines and centred on the screen. Relies on the draw helpers and
// m_Text; the title menu opens it.
#include <string>

#include "framework/input.h"
#include "game/app.h"
#include "game/constants.h"
#include "game/globals.h"

namespace {

// Each line, and how far the next one starts below it: a blank line after each address.
// The addresses are kept short enough to fit the box on a narrow portrait screen.
struct CreditLine {
  const char* text;
  float gapAfter;
};

constexpr CreditLine kCreditLines[] = {
    {"A Game By", 20},     {"Quonfrey", 20}, {"zorblat.net", 40},
    {"Created using", 20}, {"Corvid", 20},   {"zorblat.net/corvid", 40},
};
constexpr float kTextSize = 1.5f;
constexpr float kPadding = 12;  // between the box's inside and its text
constexpr float kFrame = 0.02f;  // the orange frame's width, of the screen's width and height
constexpr float kBoxWidth = 0.8f;

// The close hint, in the words of the game's other help lines ("Esc: back").
std::string CloseHint(rt_ZAP_MyApp* game) {
  const int key = game->f_keyBindings.actions[kActionPause].keys[0];
  return "Tap or " + (key == kNoKey ? std::string("the back key") : KeyShownName(key)) + ": close";
}

}  // namespace

int rt_ZAP_MyApp::m_CreditBox() {
  const float w = rt_ZAP_jscrw;
  const float h = rt_ZAP_jscrh;

  // The lines, then the hint below the last one's gap.
  float hintOffset = 0;
  for (const CreditLine& line : kCreditLines) hintOffset += line.gapAfter;
  const float lineHeight = static_cast<float>(f_imageInfo[ZapInfo(f_fontSlot, kInfoHeight)]) * kTextSize;
  const float insideHeight = hintOffset + lineHeight + 2 * kPadding;
  const float frameW = kFrame * w, frameH = kFrame * h;
  const float insideTop = (h - insideHeight) / 2;

  // An orange frame round a dark red box.
  m_ResetDraw();
  m_SetCol(kCreditsFrame, 0.8f);
  m_Rect((1 - kBoxWidth) / 2 * w, insideTop - frameH, kBoxWidth * w, insideHeight + 2 * frameH);
  m_SetCol(kCreditsFill, 0.8f);
  m_Rect((1 - kBoxWidth) / 2 * w + frameW, insideTop, kBoxWidth * w - 2 * frameW, insideHeight);

  m_SetCol(kWhite, 1);
  m_SetSize(kTextSize);
  const float top = insideTop + kPadding;
  float offset = 0;
  for (const CreditLine& line : kCreditLines) {
    m_Text(w / 2, top + offset, String(line.text), 1, 0);
    offset += line.gapAfter;
  }
  m_SetCol(kHintYellow, 1);
  m_Text(w / 2, top + hintOffset, String(CloseHint(this).c_str()), 1, 0);
  m_ResetDraw();

  // A press that nothing on the menu used closes the box.
  if (f_pointerDown != 0 && f_pointerLatch == 0) {
    f_pointerLatch = 1;
    f_creditsOpen = 0;
    m_PlaySFX(kSoundConfirm, 1, 1, 0);
  }
  return 0;
}
