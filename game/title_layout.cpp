// The title menu's layout. The 640 x 480 screen keeps the design's places (logo at a
// fifth of the height, play button at seven tenths); a screen too short or too narrow
// for them gets the same parts stacked and, where needed, shrunk to fit.
#include "game/title_layout.h"

#include <algorithm>

#include "game/constants.h"
#include "game/controls_hint.h"

namespace {

constexpr float kMargin = 6;         // kept free between parts and at the window's edge
constexpr float kDesignHeight = 480; // the height the backdrop was painted for
constexpr float kSkySize = 3, kMiddleSize = 2, kGroundSize = 3;
constexpr float kDesignWidth = 640;
constexpr float kGroundRise = 80;    // ground layer centre above the bottom, per unit of size
constexpr float kSoundSize = 2, kPlaySize = 1.5f, kGearSize = 1.5f;
constexpr float kBestListTop = 72;   // below the iCade switch
constexpr float kListGap = 20;       // recent list starts this far below the middle
constexpr float kListIndent = 20;
constexpr float kMakerMost = 48;     // the maker's logo is a small corner badge
constexpr float kHintLineGap = 2;
constexpr float kICadeInset = 38;    // iCade switch centre from the top right corner
constexpr float kListsBottomRoom = 90;  // the recent list's rows end this far above the bottom
constexpr float kLeastColumn = 300;  // the column left of side-by-side lists keeps this width
constexpr float kMakerLeast = 16;    // the maker's logo never shrinks below this side
constexpr float kSoundLeft = 32;     // sound switch centre from the left edge, landscape
constexpr float kMiddleAt = 0.4f;    // middle layer centre, share of the width
constexpr float kColumnAt = 0.4f;    // column centre in landscape, share of the width
constexpr float kLogoAt = 0.2f;      // the design's logo centre, share of the height
constexpr float kPlayAtLandscape = 0.7f, kPlayAtPortrait = 0.65f;  // play button centre, share of the height
// Slide vectors (logical pixels per slide step): each part comes in from its own side.
constexpr float kSkySlideY = 16, kMiddleSlideX = 20, kGroundSlideY = -24;
constexpr float kLogoSlideY = 12, kPlaySlideY = -12, kHintSlideY = 12;
constexpr float kPanelSlideX = -4, kSoundSlide = 4, kICadeSlideY = 4, kMakerSlideY = -4;

constexpr float kButtonPad = 6;      // a text button's room round its text
constexpr float kButtonLeast = 40;   // a text button's least width
constexpr float kDailyGap = 14;      // from the play button's foot to the Daily entry's centre
// The player's tank in the ground layer's frame (the picture's own pixels): the board's
// entry keeps clear of it.
constexpr float kTankLeft = 54, kTankRight = 88, kTankTop = 185;
constexpr float kFrameCentre = 128;  // of the backdrop's 256-pixel frames

// Vertical places of logo, hint and play button within [top, bottom].
struct Column {
  float logoY, logoSize, hintTop, playY, playSize;
};

Column StackColumn(float top, float bottom, float logoHeight, float logoSize, float hintHeight, float playHeight,
                   float designLogoY, float designPlayY) {
  const float logoH = logoHeight * logoSize;
  // The design's places, when they leave everything apart.
  const float logoTop = designLogoY - logoH / 2;
  const float logoBottom = designLogoY + logoH / 2;
  const float playTop = designPlayY - playHeight / 2;
  if (logoTop >= top + kMargin && playTop - logoBottom >= hintHeight + 2 * kMargin &&
      designPlayY + playHeight / 2 <= bottom - kMargin) {
    const float hintTop = logoBottom + (playTop - logoBottom - hintHeight) / 2;
    return {designLogoY, logoSize, hintTop, designPlayY, kPlaySize};
  }
  // Otherwise stacked with equal gaps, shrunk when even that does not fit.
  const float room = bottom - top - hintHeight;
  const float tall = logoH + playHeight;
  const float shrink = tall > 0 ? std::clamp((room - 4 * kMargin) / tall, 0.0f, 1.0f) : 1;
  const float lh = logoH * shrink, ph = playHeight * shrink;
  const float gap = (room - lh - ph) / 4;
  const float logoY = top + gap + lh / 2;
  const float hintTop = top + gap + lh + gap;
  const float playY = hintTop + hintHeight + gap + ph / 2;
  return {logoY, logoSize * shrink, hintTop, playY, kPlaySize * shrink};
}

}  // namespace

TitleBox TextButtonBox(float x, float y, int chars, float size, float charWidth, float charHeight) {
  const float w = std::max(charWidth * size * static_cast<float>(chars) + 2 * kButtonPad, kButtonLeast);
  const float h = charHeight * size + kButtonPad;
  return {x - w / 2, y - h / 2, w, h};
}

TitleLayout MakeTitleLayout(float w, float h, const TitleSizes& sizes, const std::vector<std::string>& hintItems) {
  TitleLayout l;
  l.width = w;
  l.height = h;
  const bool landscape = h <= w;

  // Backdrop: sky and middle layer keep their distance from the bottom; the ground with
  // its tanks narrows with the window so that both tanks stay in view.
  const float drop = h - kDesignHeight / 2;
  l.sky = {w / 2, drop, kSkySize, 0, kSkySlideY};
  l.middle = {kMiddleAt * w, drop, kMiddleSize, kMiddleSlideX, 0};
  const float groundSize = kGroundSize * std::min(1.0f, w / kDesignWidth);
  l.ground = {w / 2, h - kGroundRise * groundSize, groundSize, 0, kGroundSlideY};

  // Score panel down the right: iCade switch at the top, the two lists, and the
  // maker's logo in the corner below them. The lists stack; where the window is too
  // short for all their rows but wide enough, they stand side by side instead.
  l.listSize = std::max(kTitleListSize, sizes.leastText);
  l.hintSize = std::max(kTitleHintSize, sizes.leastText);
  l.rowHeight = static_cast<int>(sizes.charHeight * l.listSize);
  l.charWidth = sizes.charWidth * l.listSize;
  l.listWidth = l.charWidth * static_cast<float>(kTitleListChars);
  const int stackedRoom = static_cast<int>((h - kListsBottomRoom) - h * 0.5f);
  const int stacked = std::clamp(l.rowHeight > 0 ? stackedRoom / l.rowHeight : 1, 1, kScoreListLength);
  const int besideRoom = static_cast<int>(h - kListsBottomRoom - kBestListTop);
  const int beside = std::clamp(l.rowHeight > 0 ? besideRoom / l.rowHeight - 1 : 1, 1, kScoreListLength);
  const bool sideBySide = landscape && beside > stacked && w - 2 * kTitlePanelWidth >= kLeastColumn;
  l.panelWidth = sideBySide ? 2 * kTitlePanelWidth : kTitlePanelWidth;
  l.panelX = w - l.panelWidth;
  l.panelSlide = kPanelSlideX;
  l.iCade = {w - kICadeInset, kICadeInset, 1, 0, kICadeSlideY};
  // The controls gear at the panel's top left, on the iCade switch's line.
  const float gearSide = sizes.icon * kGearSize;
  l.controls = {l.panelX + kMargin + gearSide / 2, kICadeInset, kGearSize, kPanelSlideX, kICadeSlideY};
  // The design's indent, unless larger text would bring the rows near the panel's
  // right edge: then the rows are centred in it.
  const float designRight = kListIndent - l.charWidth / 2 + l.listWidth;
  const float indent = designRight <= kTitlePanelWidth - kMargin
                           ? kListIndent
                           : std::max(kMargin, (kTitlePanelWidth - l.listWidth) / 2) + l.charWidth / 2;
  l.listX = l.panelX + indent;
  l.rows = sideBySide ? beside : stacked;
  l.bestY = kBestListTop;
  l.recentX = sideBySide ? l.listX + kTitlePanelWidth : l.listX;
  l.recentY = sideBySide ? kBestListTop : h * 0.5f + kListGap;
  const float listsEnd = l.recentY + static_cast<float>(l.rowHeight * (l.rows + 1));
  const float makerSide = std::max(kMakerLeast, std::min(kMakerMost, h - listsEnd - 2 * kMargin));
  l.maker = {w - kMargin - makerSide / 2, h - kMargin - makerSide / 2, sizes.maker > 0 ? makerSide / sizes.maker : 0,
             0, kMakerSlideY};

  // The column left of the panel: sound switch, logo, controls line, play button.
  const float soundSide = sizes.icon * kSoundSize;
  const float settingsSide = sizes.icon * kGearSize;
  float columnLeft = 0, top = 0;
  if (landscape) {
    // The sound switch at the left, the settings note below it.
    l.sound = {kSoundLeft, static_cast<float>(static_cast<int>(h / 2)), kSoundSize, kSoundSlide, 0};
    l.settings = {kSoundLeft, l.sound.y + soundSide / 2 + kMargin + settingsSide / 2, kGearSize, kSoundSlide, 0};
    columnLeft = kSoundLeft + soundSide / 2;
  } else if (soundSide + kMargin + settingsSide <= l.panelX - 2 * kMargin) {
    // Portrait: the pair side by side, centred over the column, clear of the panel's gear.
    const float left = (l.panelX - soundSide - kMargin - settingsSide) / 2;
    l.sound = {left + soundSide / 2, kMargin + soundSide / 2, kSoundSize, 0, kSoundSlide};
    l.settings = {left + soundSide + kMargin + settingsSide / 2, l.sound.y, kGearSize, 0, kSoundSlide};
    top = kMargin + soundSide;
  } else {
    // A column too narrow for the pair: the note under the switch.
    l.sound = {l.panelX / 2, kMargin + soundSide / 2, kSoundSize, 0, kSoundSlide};
    l.settings = {l.panelX / 2, kMargin + soundSide + kMargin + settingsSide / 2, kGearSize, 0, kSoundSlide};
    top = 2 * kMargin + soundSide + settingsSide;
  }
  const float columnRight = l.panelX;
  const float cx = landscape ? std::max(kColumnAt * w, columnLeft + kMargin) : l.panelX / 2;
  const float half = std::min(cx - columnLeft, columnRight - cx) - kMargin;
  // (A window too narrow for any column leaves the logo out rather than mirror it.)
  const float logoSize = sizes.logoWidth > 0 ? std::clamp(2 * half / sizes.logoWidth, 0.0f, 1.0f) : 1;

  const float charW = sizes.charWidth * l.hintSize;
  const int maxChars = charW > 0 ? static_cast<int>((columnRight - columnLeft - 2 * kMargin) / charW) : 1;
  l.hintLines = WrapHintItems(hintItems, maxChars);
  l.hintStep = sizes.charHeight * l.hintSize + kHintLineGap;
  const float hintHeight = l.hintStep * static_cast<float>(l.hintLines.size());

  // The board's World board entry at the foot of the column, right of the player's tank
  // where it fits there, else just above the tank; the column ends above it with room
  // for the Daily entry under the play button.
  l.boardSize = l.hintSize;
  const float g = l.ground.size;
  const float tankLeft = l.ground.x + (kTankLeft - kFrameCentre) * g;
  const float tankRight = l.ground.x + (kTankRight - kFrameCentre) * g;
  const float tankTop = l.ground.y + (kTankTop - kFrameCentre) * g;
  const TitleBox probe = TextButtonBox(0, 0, kBoardEntryChars, l.boardSize, sizes.charWidth, sizes.charHeight);
  const float footY = h - kMargin - probe.height / 2;
  const float rightX = tankRight + kMargin + probe.width / 2;
  if (rightX + probe.width / 2 <= l.panelX - kMargin) {
    l.board = TextButtonBox(rightX, footY, kBoardEntryChars, l.boardSize, sizes.charWidth, sizes.charHeight);
  } else {
    const float x = std::max(kMargin + probe.width / 2, (tankLeft + tankRight) / 2);
    const float y = std::min(footY, tankTop - kMargin - probe.height / 2);
    l.board = TextButtonBox(x, y, kBoardEntryChars, l.boardSize, sizes.charWidth, sizes.charHeight);
  }
  l.lineY = l.board.top - kMargin - sizes.charHeight * l.boardSize / 2;
  const float dailyHeight = TextButtonBox(0, 0, kDailyEntryChars, kDailyEntrySize, sizes.charWidth, sizes.charHeight).height;
  const float columnBottom = l.board.top - kMargin - (kDailyGap + dailyHeight / 2);

  const float playHeight = sizes.button * kPlaySize;
  const Column c = StackColumn(top, columnBottom, sizes.logoHeight, logoSize, hintHeight, playHeight, kLogoAt * h,
                               (landscape ? kPlayAtLandscape : kPlayAtPortrait) * h);
  l.logo = {cx, c.logoY, c.logoSize, 0, kLogoSlideY};
  l.play = {cx, c.playY, c.playSize, 0, kPlaySlideY};
  l.hintX = (columnLeft + columnRight) / 2;
  l.hintY = c.hintTop + l.hintStep / 2;
  l.hintSlide = kHintSlideY;

  // Daily under the play button.
  const float playFoot = l.play.y + playHeight * c.playSize / kPlaySize / 2;
  l.dailyY = playFoot + kDailyGap;
  return l;
}
