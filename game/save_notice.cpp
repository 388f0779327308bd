// The failed-save bar. One game runs per process, so its countdown is file state.
#include "game/save_notice.h"

#include <algorithm>

#include "game/app.h"
#include "game/globals.h"
#include "game/readable_text.h"

namespace {

int updatesLeft = 0;

constexpr float kBarHeight = 28;
constexpr float kTextSize = 1.0f;  // the design's; larger where the window needs it

}  // namespace

void ZapNoteSaveFailed() { updatesLeft = kSaveNoticeUpdates; }

int ZapSaveNoticeLeft() { return updatesLeft; }

void ZapShowSaveNotice(rt_ZAP_MyApp* game) {
  if (updatesLeft <= 0) return;
  --updatesLeft;
  game->m_ResetDraw();
  game->m_SetCol(kWarningRed, 0.9f);
  game->m_Rect(0, 0, rt_ZAP_jscrw, kBarHeight);
  game->m_SetCol(kWhite, 1);
  game->m_SetSize(std::max(kTextSize, ZapLeastTextSize(game->f_scaleX)));
  game->m_Text(rt_ZAP_jscrw * 0.5f, kBarHeight * 0.5f, String("Could not save the game"), 1, 1);
  game->m_ResetDraw();
}
