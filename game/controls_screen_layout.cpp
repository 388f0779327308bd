// The controls screen's layout.
#include "game/controls_screen_layout.h"

#include <algorithm>

namespace {

constexpr float kMargin = 8;
constexpr int kGapChars = 2;
constexpr int kTableChars = kNameChars + kFirstKeyChars + kSecondKeyChars + kPadChars + 3 * kGapChars;
constexpr float kLineStep = 1.7f;     // lines of the table, in character heights
// Lines from the top: title (taller), headings, six actions, a gap, the buttons, help.
constexpr float kScreenLines = 13;
constexpr float kTitleScale = 1.5f;   // the title is this much larger than the table
constexpr float kLeastSize = 0.5f, kMostSize = 2;
constexpr float kButtonChars = 10;    // "Defaults" with room around it
constexpr float kCellHeight = 0.9f;   // of a line

}  // namespace

ControlsScreenLayout MakeControlsScreenLayout(float w, float h, float cw, float ch) {
  ControlsScreenLayout l;
  const float fitWide = cw > 0 ? (w - 2 * kMargin) / (kTableChars * cw) : 1;
  const float fitHigh = ch > 0 ? (h - 2 * kMargin) / (kScreenLines * kLineStep * ch) : 1;
  const float size = std::clamp(std::min(fitWide, fitHigh), kLeastSize, kMostSize);
  l.textSize = size;
  const float charW = cw * size, step = ch * size * kLineStep;
  const float tableWidth = kTableChars * charW;
  const float left = (w - tableWidth) / 2;
  const float top = std::max(kMargin, (h - kScreenLines * step) / 2);

  l.titleSize = size * kTitleScale;
  l.titleX = w / 2;
  l.titleY = top + step;
  l.headerY = top + 2.5f * step;
  l.nameX = left;
  l.cellChars[0] = kFirstKeyChars;
  l.cellChars[1] = kSecondKeyChars;
  l.cellChars[2] = kPadChars;
  const float columnLeft[3] = {left + (kNameChars + kGapChars) * charW,
                               left + (kNameChars + kFirstKeyChars + 2 * kGapChars) * charW,
                               left + (kNameChars + kFirstKeyChars + kSecondKeyChars + 3 * kGapChars) * charW};
  for (int a = 0; a < kControlActions; ++a) {
    const float y = top + (3.5f + static_cast<float>(a)) * step;
    for (int c = 0; c < 3; ++c) {
      // Half a gap of room either side, so the highlight frames the text; a thin
      // line between the rows.
      l.cells[a][c] = {columnLeft[c] - charW * 0.5f, y - kCellHeight * step / 2, (l.cellChars[c] + 1) * charW,
                       kCellHeight * step};
    }
  }
  const float buttonsY = top + 10.5f * step;
  const float buttonW = kButtonChars * charW, buttonH = step * 1.2f;
  l.buttons[0] = {w / 2 - buttonW - charW, buttonsY - buttonH / 2, buttonW, buttonH};
  l.buttons[1] = {w / 2 + charW, buttonsY - buttonH / 2, buttonW, buttonH};
  l.helpY = top + 12 * step;
  return l;
}
