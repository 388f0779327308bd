// The loading screen: two rings of fading dots that turn 16 degrees per loading update
// around a sun disc, a band and the maker's logo. Recorded into the draw list like
// every other screen. Relies on the draw helpers and the logical screen size.
#include "framework/math.h"
#include "game/app.h"
#include "game/globals.h"

namespace {

constexpr int kDots = 11;       // per ring
constexpr int kDotSpacing = 16; // degrees between neighbouring dots of a ring
constexpr int kSpinStep = 16;   // degrees per loading update
constexpr int kLightRingBehind = 180;  // degrees the light ring trails the dark one
constexpr float kAlphaSteps = 10;      // dot i of a tail has alpha i / kAlphaSteps
constexpr float kRingRadius = 0.25f;   // share of the screen's shorter side
constexpr float kDotSize = 8;
constexpr float kSunSize = 0.3f;       // share of the shorter side
constexpr float kBandTop = 0.4f, kBandHeight = 0.2f;  // shares of the height
constexpr float kLogoAt = 0.48f;       // the maker's logo centre, share of the height

// One ring of dots, `behind` degrees after the spin; alpha rises along its tail.
void DrawRing(rt_ZAP_MyApp& g, float grey, int behind, float w, float h, float side) {
  for (int i = 0; i < kDots; ++i) {
    g.m_SetCol(grey, grey, grey, static_cast<float>(i) / kAlphaSteps);
    const float a = static_cast<float>(g.f_spin + kDotSpacing * i + behind);
    g.m_Oval(w / 2 + SinDeg(a) * side * kRingRadius, h / 2 - CosDeg(a) * side * kRingRadius, kDotSize, kDotSize);
  }
}

}  // namespace

int rt_ZAP_MyApp::m_WaitStart(int) {
  const float w = rt_ZAP_jscrw;
  const float h = rt_ZAP_jscrh;
  m_CLS2D(kLoadingNavy, 1);
  int side = static_cast<int>(w);
  if (w > h) side = static_cast<int>(h);
  const float fside = static_cast<float>(side);
  f_spin += kSpinStep;

  // Light ring, half a turn behind the dark one.
  DrawRing(*this, 250, kLightRingBehind, w, h, fside);
  m_SetCol(kSpinnerYellow, 0.8f);
  m_Oval(w / 2, h / 2, fside * kSunSize, fside * kSunSize);
  m_SetCol(kSpinnerOrange, 0.7f);
  m_Rect(0, h * kBandTop, w, h * kBandHeight);
  m_ResetDraw();
  m_DrawImg(kImageMakerLogo, w / 2, h * kLogoAt, 0);
  DrawRing(*this, 50, 0, w, h, fside);
  return 0;
}
