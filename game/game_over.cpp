// The game-over overlay: the still-running field darkens, "GAME" and "OVER" slide in
// between two growing bars, and a score that reaches the table shows "New Highscore"
// with its rank. After 90 updates it hands over to the title menu, silences the music
// and fades out over the menu. Relies on the draw list, bitmap text and the ranking.
#include <algorithm>

#include "game/app.h"
#include "game/globals.h"

namespace {

constexpr int kHandOverAt = 90;      // updates after the game ended
constexpr int kFadeFrom = 75;        // the timer's value on the title menu
constexpr int kFadeStep = 2;
constexpr float kDarkUpdates = 40, kDarkest = 0.7f;  // alpha t / 40 up to 0.7
constexpr int kSlidePerUpdate = 12;  // pixels "GAME" and "OVER" move per update
constexpr float kWordsMeet = 0.45f;  // "GAME" stops at this share of H, "OVER" as far from the bottom

void DrawOverlay(rt_ZAP_MyApp& g, int t) {
  const float w = rt_ZAP_jscrw, h = rt_ZAP_jscrh;
  // A true division: t times a rounded 1/40 comes out a float step high for some t.
  g.m_SetCol(0, 0, 0, std::min(static_cast<float>(t) / kDarkUpdates, kDarkest));
  g.m_Rect(-1, -1, w + 2, h + 2);

  int e = kSlidePerUpdate * t;
  if (e > kWordsMeet * h) e = static_cast<int>(kWordsMeet * h);

  // Bars growing from the left and from the right.
  g.m_ResetDraw();
  g.m_SetCol(255, 255, 0, 0.5f);
  g.m_Rect(-1, kWordsMeet * h - 8, 2.0f * e, 16);
  g.m_SetCol(255, 128, 0, 0.5f);
  g.m_Rect(w - 2.0f * e, 0.55f * h - 8, 2.0f * e + 1, 16);

  g.m_ResetDraw();
  g.m_SetSize(4);
  g.m_SetCol(255, 180, 180, 1);
  g.m_Text(0.35f * w, static_cast<float>(e), "GAME", 1.0f, 1.0f);
  g.m_Text(0.65f * w, h - e, "OVER", 1.0f, 1.0f);

  // The score can still change under the overlay, so the rank is taken every time.
  g.m_MyNth();
  if (g.f_i > 0) {
    const float y = h - e / 1.5f;
    g.m_SetSize(1);
    g.m_SetCol(0, 125, 255, 0.5f);
    g.m_Rect(0.35f * w, y - 16, 0.3f * w, 32);
    g.m_SetSize(2);
    g.m_SetCol(100, 255, 100, 1);
    // Backslash-n is the text writer's line break.
    g.m_Text(0.5f * w, y, "New Highscore\\n           " + g.m_MyNth(), 0.5f, 2.0f);
  }
}

}  // namespace

int rt_ZAP_MyApp::m_GameOver() {
  if (f_gameOverTime > 0) DrawOverlay(*this, f_gameOverTime);

  if (f_mode == kModePlaying) {
    if (++f_gameOverTime == kHandOverAt) {
      f_mode = kModeBackToMenu;
      f_gameOverTime = kFadeFrom;
      f_music->m_KV_Stop(1);
      if (rt_ZAP_HasMusic == 1) f_music->m_KV_Stop(1);
    }
  } else if (f_mode >= kModeMenu && f_mode < kModePlaying) {  // the title menu
    f_gameOverTime = std::max(f_gameOverTime - kFadeStep, 0);
  }
  return 0;
}
