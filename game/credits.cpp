// The credits box over the title menu: who made the game and with what. Any pointer
// press closes it (the back key does too, in the update's own step). Relies on the
// draw helpers and m_Text; the title menu opens it.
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

}  // namespace

int rt_ZAP_MyApp::m_CreditBox() {
  const float w = rt_ZAP_jscrw;
  const float h = rt_ZAP_jscrh;

  // An orange frame round a dark red box.
  m_ResetDraw();
  m_SetCol(255, 125, 0, 0.8f);
  m_Rect(0.1f * w, 0.2f * h, 0.8f * w, 0.6f * h);
  m_SetCol(100, 0, 0, 0.8f);
  m_Rect(0.12f * w, 0.22f * h, 0.76f * w, 0.56f * h);

  m_SetCol(255, 255, 255, 1);
  m_SetSize(1.5f);
  float offset = 0;
  for (const CreditLine& line : kCreditLines) {
    m_Text(w / 2, 0.24f * h + offset, String(line.text), 1, 0);
    offset += line.gapAfter;
  }

  // A press that nothing on the menu used closes the box.
  if (f_pointerDown != 0 && f_pointerLatch == 0) {
    f_pointerLatch = 1;
    f_creditsOpen = 0;
    m_PlaySFX(kSoundConfirm, 1, 1, 0);
  }
  return 0;
}
