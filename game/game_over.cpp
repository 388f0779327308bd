// The game-over overlay: the still-running field darkens, "GAME" and "OVER" slide in
// between two growing bars, and a score the best list will take shows "New Highscore"
// with the place it gets. After 90 updates it hands over to the title menu, silences
// the music and fades out over the menu. Relies on the draw list, bitmap text and the ranking.
#include <algorithm>

#include "game/app.h"
#include "game/globals.h"
#include "game/ranking.h"
#include "game/world_board.h"

namespace {

constexpr int kHandOverAt = 90;      // updates after the game ended
constexpr int kFadeFrom = 75;        // the timer's value on the title menu
constexpr int kFadeStep = 2;
constexpr float kDarkUpdates = 40, kDarkest = 0.7f;  // alpha t / 40 up to 0.7
constexpr int kSlidePerUpdate = 12;  // pixels "GAME" and "OVER" move per update
constexpr float kWordsMeet = 0.45f;  // "GAME" stops at this share of H, "OVER" as far from the bottom
constexpr float kWordSize = 4;       // draw size of "GAME" and "OVER"
constexpr float kGameAt = 0.35f, kOverAt = 0.65f;  // the words' centres, shares of W
constexpr float kLowerBarAt = 0.55f; // centre line of the bar from the right, share of H
constexpr float kBarHeight = 16;
constexpr float kBarOverhang = 1;    // the bars reach past the screen's edges
constexpr float kBoxRise = 1.5f;     // the box rises this much slower than "OVER"
constexpr const char* kNewHighscore = "New Highscore";
constexpr float kBoxTextSize = 2;
constexpr float kBoxPadX = 8, kBoxPadY = 6;  // box edge to text, logical pixels
constexpr float kBoxGap = 4;                 // box to "OVER" and to the bottom
// The line height the box is sized for when no font is loaded (the font's own otherwise).
constexpr float kFallbackCharHeight = 10;

// The place the title menu will file the score at; 0 when it will not be filed.
int PlaceToFile(const rt_ZAP_MyApp& g) {
  if (g.f_scoreTable < 1 || g.f_scoreTable > kScoreTables) return 0;
  return ZapFiledPlace(g.f_scores, kScoreListLength * (g.f_scoreTable - 1), g.f_score);
}

float CharHeight(const rt_ZAP_MyApp& g) {
  const int height = g.f_imageInfo[ZapInfo(g.f_fontSlot, kInfoHeight)];
  return height > 0 ? static_cast<float>(height) : kFallbackCharHeight;
}

float BoxHeight(const rt_ZAP_MyApp& g) { return 2 * CharHeight(g) * kBoxTextSize + 2 * kBoxPadY; }

// The box rises with "OVER" and stays clear of it once the words have met, and it
// never leaves the bottom of the screen.
float BoxCentreY(const rt_ZAP_MyApp& g, float h, int e) {
  const float overBottom = h - static_cast<float>(e) + CharHeight(g) * kWordSize / 2;
  const float belowOver = overBottom + kBoxGap + BoxHeight(g) / 2;
  return std::min(std::max(h - e / kBoxRise, belowOver), h - kBoxGap - BoxHeight(g) / 2);
}

// "New Highscore" over the place, each line centred in a box sized to the text.
void DrawHighscoreBox(rt_ZAP_MyApp& g, const String& placeText, float y) {
  const float w = rt_ZAP_jscrw;
  const float cw = static_cast<float>(g.f_imageInfo[ZapInfo(g.f_fontSlot, kInfoWidth)]) * kBoxTextSize;
  const float lineHeight = CharHeight(g) * kBoxTextSize;
  const int longest = std::max(String(kNewHighscore).Length(), placeText.Length());
  const float boxWidth = cw * static_cast<float>(longest) + 2 * kBoxPadX;
  const float boxHeight = BoxHeight(g);
  g.m_SetSize(1);
  g.m_SetCol(kGameOverSky, 0.5f);
  g.m_Rect(0.5f * w - boxWidth / 2, y - boxHeight / 2, boxWidth, boxHeight);
  g.m_SetSize(kBoxTextSize);
  g.m_SetCol(kScoreGreen, 1);
  g.m_Text(0.5f * w, y - lineHeight / 2, kNewHighscore, 1, 1);
  g.m_Text(0.5f * w, y + lineHeight / 2, placeText, 1, 1);
}

void DrawOverlay(rt_ZAP_MyApp& g, int t) {
  const float w = rt_ZAP_jscrw, h = rt_ZAP_jscrh;
  // A true division: t times a rounded 1/40 comes out a float step high for some t.
  g.m_SetCol(kBlack, std::min(static_cast<float>(t) / kDarkUpdates, kDarkest));
  g.m_Rect(-1, -1, w + 2, h + 2);

  int e = kSlidePerUpdate * t;
  if (e > kWordsMeet * h) e = static_cast<int>(kWordsMeet * h);

  // Bars growing from the left and from the right.
  g.m_ResetDraw();
  g.m_SetCol(kGameOverGold, 0.5f);
  g.m_Rect(-kBarOverhang, kWordsMeet * h - kBarHeight / 2, 2.0f * e, kBarHeight);
  g.m_SetCol(kGameOverAmber, 0.5f);
  g.m_Rect(w - 2.0f * e, kLowerBarAt * h - kBarHeight / 2, 2.0f * e + kBarOverhang, kBarHeight);

  g.m_ResetDraw();
  g.m_SetSize(kWordSize);
  g.m_SetCol(kGameOverRose, 1);
  g.m_Text(kGameAt * w, static_cast<float>(e), "GAME", 1.0f, 1.0f);
  g.m_Text(kOverAt * w, h - e, "OVER", 1.0f, 1.0f);

  // The box shows only a place the best list will really give the score.
  if (g.f_gameOverPlace > 0) DrawHighscoreBox(g, ZapPlaceText(g.f_gameOverPlace), BoxCentreY(g, h, e));
}

}  // namespace

int rt_ZAP_MyApp::m_GameOver() {
  // The score can still change under the overlay, so its place is taken every update
  // over the field; over the menu the score is filed, and taken again it would read
  // one place lower wherever it ties, so the last place taken is kept.
  if (f_mode == kModePlaying) f_gameOverPlace = PlaceToFile(*this);
  if (f_gameOverTime > 0) DrawOverlay(*this, f_gameOverTime);

  if (f_mode == kModePlaying) {
    if (++f_gameOverTime == kHandOverAt) {
      // The score is final now: a board game's run goes to the board.
      ZapBoardGameOver(this);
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
