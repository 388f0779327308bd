// The title menu's layout from the loaded images' frame sizes and the font, and its
// controls line drawn on a dark band.
#include "game/menu_layout.h"

#include <algorithm>

#include "game/app.h"
#include "game/controls_hint.h"
#include "game/readable_text.h"

namespace {

constexpr float kBandPad = 3;  // around the text, in logical pixels

}  // namespace

TitleLayout ZapTitleLayout(rt_ZAP_MyApp* game, float width, float height) {
  const auto side = [game](int slot, int info) {
    return static_cast<float>(game->f_imageInfo[ZapInfo(slot, info)]) * game->f_hdScale;
  };
  TitleSizes sizes;
  sizes.logoWidth = side(kImageTitleLogo, kInfoWidth);
  sizes.logoHeight = side(kImageTitleLogo, kInfoHeight);
  sizes.button = side(kImageButtons, kInfoWidth);
  sizes.icon = side(kImageIcons, kInfoWidth);
  sizes.maker = side(kImageMakerLogo, kInfoWidth);
  // The font's character sizes are logical already (they do not follow the asset level).
  sizes.charWidth = static_cast<float>(game->f_imageInfo[ZapInfo(game->f_fontSlot, kInfoWidth)]);
  sizes.charHeight = static_cast<float>(game->f_imageInfo[ZapInfo(game->f_fontSlot, kInfoHeight)]);
  sizes.leastText = ZapLeastTextSize(game->f_scaleX);
  return MakeTitleLayout(width, height, sizes, ControlsHintItems(ZapGamepadPresent(), game->f_keyBindings));
}

void ZapDrawMenuHint(rt_ZAP_MyApp* game, const TitleLayout& layout, float slide) {
  if (layout.hintLines.empty()) return;
  const float cw = static_cast<float>(game->f_imageInfo[ZapInfo(game->f_fontSlot, kInfoWidth)]) * layout.hintSize;
  size_t longest = 0;
  for (const std::string& line : layout.hintLines) longest = std::max(longest, line.size());
  const float bandWidth = cw * static_cast<float>(longest) + 2 * kBandPad;
  const float top = layout.hintY - layout.hintStep / 2 + slide;
  game->m_ResetDraw();
  game->m_SetCol(kBlack, kTextBandAlpha);
  game->m_Rect(layout.hintX - bandWidth / 2, top - kBandPad / 2,
               bandWidth, layout.hintStep * static_cast<float>(layout.hintLines.size()) + kBandPad / 2);
  game->m_SetCol(kHintColour, 1);
  game->m_SetSize(layout.hintSize);
  for (size_t i = 0; i < layout.hintLines.size(); ++i) {
    game->m_Text(layout.hintX, layout.hintY + slide + layout.hintStep * static_cast<float>(i),
                 String(layout.hintLines[i].c_str()), 1, 1);
  }
  game->m_ResetDraw();
}
