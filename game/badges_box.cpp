// What a player would see of badges: a pop-up per active slot on top of every update,
// and the badges box, a grid of every badge icon with the earned ones lit. Nothing in
// the game starts a pop-up or opens the box, so in play neither records anything.
// Relies on the draw list, bitmap text and the badge icon sheet.
#include <algorithm>

#include "game/app.h"
#include "game/globals.h"
#include "game/readable_text.h"

namespace {

constexpr int kBadgeIcons = 64;      // frames of the icon sheet
constexpr int kPopupRows = 13;       // of the kPopups slots, those looked at, from the top
constexpr int kPopupLife = 180;      // updates a pop-up stays (3 s)
constexpr int kPopupFade = 30;       // updates of fading in and out at each end
constexpr float kPopupWidth = 220, kPopupHeight = 36;
constexpr int kBoxColumns = 8;
constexpr float kIconStep = 40;      // logical pixels between icon centres in the box
constexpr float kIconScale = 0.5f;   // 64-pixel icons drawn at 32

float PopupAlpha(int age) {
  float a = 1;
  if (age < kPopupFade) a = static_cast<float>(age) / kPopupFade;
  if (kPopupLife - age < kPopupFade) a = static_cast<float>(kPopupLife - age) / kPopupFade;
  return a;
}

}  // namespace

int rt_ZAP_MyApp::m_ShowBadges() {
  m_ResetDraw();
  for (int slot = 0; slot < kPopupRows; ++slot) {
    const int age = f_popupAge[slot];
    if (age <= 0) continue;
    const int id = f_popupBadge[slot];
    const float alpha = PopupAlpha(age);
    const float x = rt_ZAP_jscrw - kPopupWidth - 4;
    const float y = 4 + slot * (kPopupHeight + 4);
    m_SetCol(kBadgeShade, 0.8f * alpha);
    m_Rect(x, y, kPopupWidth, kPopupHeight);
    m_ResetDraw();
    m_Alpha(alpha);
    m_SetSize(kIconScale);
    m_DrawImg(kImageBadges, x + kPopupHeight / 2, y + kPopupHeight / 2, static_cast<float>(id % kBadgeIcons));
    m_SetSize(std::max(1.0f, ZapLeastTextSize(f_scaleX)));
    m_Text(x + kPopupHeight, y + kPopupHeight / 2, m_BadgeName(id), 0, 0.5f);
    // A pop-up lives its time out, then frees its slot.
    f_popupAge[slot] = age + 1 < kPopupLife ? age + 1 : 0;
  }
  m_ResetDraw();
  return 0;
}

int rt_ZAP_MyApp::m_BadgesBox() {
  // The icon sheet holds the first 64 badges; no later id has a picture.
  const int rows = kBadgeIcons / kBoxColumns;
  const float width = kBoxColumns * kIconStep + kIconStep;
  const float height = rows * kIconStep + 2 * kIconStep;
  const float left = (rt_ZAP_jscrw - width) / 2;
  const float top = (rt_ZAP_jscrh - height) / 2;

  m_ResetDraw();
  m_SetCol(kBlack, 0.6f);
  m_Rect(0, 0, rt_ZAP_jscrw, rt_ZAP_jscrh);
  m_SetCol(kBadgePanel, 0.95f);
  m_Rect(left, top, width, height);
  m_ResetDraw();
  m_Text(rt_ZAP_jscrw / 2, top + kIconStep / 2, String("BADGES"), 0.5f, 0.5f);

  // Earned badges are lit; the others are shadows of themselves.
  m_SetSize(kIconScale);
  for (int id = 0; id < rows * kBoxColumns; ++id) {
    m_Alpha(f_badgeGot[id] ? 1.0f : 0.25f);
    const float x = left + kIconStep + (id % kBoxColumns) * kIconStep;
    const float y = top + 1.5f * kIconStep + (id / kBoxColumns) * kIconStep;
    m_DrawImg(kImageBadges, x, y, static_cast<float>(id));
  }
  m_ResetDraw();
  return 0;
}
