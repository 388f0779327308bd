// The loading screen: two rings of fading dots that turn 16 degrees per loading update
// around a sun disc, a band and the maker's logo. Recorded into the draw list like
// every other screen. Relies on the draw helpers and the logical screen size.
#include "framework/math.h"
#include "game/app.h"
#include "game/globals.h"

namespace {

constexpr int kDots = 11;       // per ring, 16 degrees apart
constexpr int kSpinStep = 16;   // degrees per loading update

}  // namespace

int rt_ZAP_MyApp::m_WaitStart(int) {
  const float w = rt_ZAP_jscrw;
  const float h = rt_ZAP_jscrh;
  m_CLS2D(40, 40, 80, 1);
  int side = static_cast<int>(w);
  if (w > h) side = static_cast<int>(h);
  const float fside = static_cast<float>(side);
  f_spin += kSpinStep;

  // Light ring, half a turn behind the dark one; alpha rises along each tail.
  for (int i = 0; i < kDots; ++i) {
    m_SetCol(250, 250, 250, static_cast<float>(i) / 10.0f);
    const float a = static_cast<float>(f_spin + 16 * i + 180);
    m_Oval(w / 2 + SinDeg(a) * fside * 0.25f, h / 2 - CosDeg(a) * fside * 0.25f, 8, 8);
  }
  m_SetCol(255, 255, 0, 0.8f);
  m_Oval(w / 2, h / 2, fside * 0.3f, fside * 0.3f);
  m_SetCol(250, 160, 60, 0.7f);
  m_Rect(0, h * 0.4f, w, h * 0.2f);
  m_ResetDraw();
  m_DrawImg(kImageMakerLogo, w / 2, h * 0.48f, 0);

  for (int i = 0; i < kDots; ++i) {
    m_SetCol(50, 50, 50, static_cast<float>(i) / 10.0f);
    const float a = static_cast<float>(f_spin + 16 * i);
    m_Oval(w / 2 + SinDeg(a) * fside * 0.25f, h / 2 - CosDeg(a) * fside * 0.25f, 8, 8);
  }
  return 0;
}
