// The player's mark: a stepped arrow of rectangles, black edge first, white inside.
#include "game/player_mark.h"

#include "game/app.h"

namespace {

// The arrow's steps, top to bottom: half-widths in logical pixels, each kStepHeight
// high. Its tip ends kTipAbove above the tank's centre, clear of the health pips
// (which reach 22 pixels above it).
constexpr float kStepHalfWidths[] = {6, 4, 2};
constexpr float kStepHeight = 2;
constexpr float kTipAbove = 25;
constexpr float kEdge = 1;  // the black edge round the white, so it shows on any ground

}  // namespace

void ZapDrawPlayerMark(rt_ZAP_MyApp* game, float x, float y) {
  constexpr int steps = static_cast<int>(sizeof(kStepHalfWidths) / sizeof(kStepHalfWidths[0]));
  const float top = y - kTipAbove - steps * kStepHeight;
  game->m_ResetDraw();
  game->m_SetCol(kBlack, 1);
  for (int i = 0; i < steps; ++i) {
    const float half = kStepHalfWidths[i] + kEdge;
    game->m_Rect(x - half, top + i * kStepHeight - kEdge, 2 * half, kStepHeight + 2 * kEdge);
  }
  game->m_SetCol(kWhite, 1);
  for (int i = 0; i < steps; ++i) {
    const float half = kStepHalfWidths[i];
    game->m_Rect(x - half, top + i * kStepHeight, 2 * half, kStepHeight);
  }
  game->m_ResetDraw();
}
