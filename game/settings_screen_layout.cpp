// The settings screen's layout.
#include "game/settings_screen_layout.h"

#include <algorithm>

namespace {

// Each row takes kRowChars = 8 + 2 + 2·3 + 6 = 22 characters; the screen takes kScreenLines ×
// kLineStep = 18 character heights.
constexpr float kMargin = 8;
// A value row: name (8), gap (2), "-" box (3), value "100%" (6), "+" box (3).
constexpr float kRowNameChars = 8, kGapChars = 2, kStepBoxChars = 3, kValueChars = 6;
constexpr float kRowChars = kRowNameChars + kGapChars + 2 * kStepBoxChars + kValueChars;
constexpr float kHelpChars = 40;      // the help line, which is the widest
constexpr float kLineStep = 2.0f;     // lines, in character heights
constexpr float kScreenLines = 9;     // title, gap, three rows, gap, Back, gap, help
constexpr float kTitleScale = 1.5f;
constexpr float kLeastSize = 1, kMostSize = 3;
constexpr float kBackChars = 8;
constexpr float kBoxHeight = 0.8f;    // of a line

}  // namespace

SettingsScreenLayout MakeSettingsScreenLayout(float w, float h, float cw, float ch) {
  SettingsScreenLayout l;
  // The scale at which the 40-character help line fits between the margins, e.g. w = 816, cw = 8
  // gives (816 − 16) / 320 = 2.5. A character size of zero or less counts as 1.
  const float fitWide = cw > 0 ? (w - 2 * kMargin) / (kHelpChars * cw) : 1;
  const float fitHigh = ch > 0 ? (h - 2 * kMargin) / (kScreenLines * kLineStep * ch) : 1;
  // The tighter of the two fits wins, held to 1..3, so a very small window still draws at scale 1.
  const float size = std::clamp(std::min(fitWide, fitHigh), kLeastSize, kMostSize);
  l.textSize = size;
  const float charW = cw * size, step = ch * size * kLineStep;
  const float left = (w - kRowChars * charW) / 2;
  // Centred vertically, but never above the margin.
  const float top = std::max(kMargin, (h - kScreenLines * step) / 2);
  l.titleSize = size * kTitleScale;
  l.titleX = w / 2;
  l.titleY = top + step / 2;
  l.nameX = left;
  const float boxH = kBoxHeight * step;
  const float lessLeft = left + (kRowNameChars + kGapChars) * charW;
  const float moreLeft = lessLeft + (kStepBoxChars + kValueChars) * charW;
  for (int r = 0; r < kSettingsValueRows; ++r) {
    const float y = top + (2.5f + static_cast<float>(r)) * step;
    l.rowY[r] = y;
    // The highlight reaches one character past the row on each side.
    l.row[r] = {left - charW, y - boxH / 2, (kRowChars + 2) * charW, boxH};
    l.less[r] = {lessLeft, y - boxH / 2, kStepBoxChars * charW, boxH};
    l.more[r] = {moreLeft, y - boxH / 2, kStepBoxChars * charW, boxH};
  }
  // The value starts 3 characters right of lessLeft and is 6 wide, so its centre is 3 + 3 = 6
  // characters right of lessLeft.
  l.valueX = lessLeft + (kStepBoxChars + kValueChars / 2) * charW;
  const float backY = top + 6.5f * step, backW = kBackChars * charW;
  l.back = {w / 2 - backW / 2, backY - boxH / 2, backW, boxH};
  l.helpY = top + 8.5f * step;
  return l;
}
