// The two bitmap fonts made from our alphabet. "fonts/editundo" is the game's
// text font: 16 x 16 cells (times the level) for codes 32..159, glyphs centred
// for a 7 x 10 advance, white with a dark outline so any tint reads on any
// background. "brio_font" is the framework's plain default font: 96 glyphs of
// 8 x 12 between 1-pixel border columns.
#include "art.h"
#include "pixel_font.h"

namespace assets {

namespace {

// Codes 127..159 have no glyph of their own: they show a small hollow box.
Shape missingGlyphBox(Vec2 topLeft, float cell) {
  return outline(rect(topLeft.x + 0.5f * cell, topLeft.y + 1.5f * cell, topLeft.x + 4.5f * cell,
                      topLeft.y + 6.5f * cell),
                 0.8f * cell);
}

const Color kOutline{0.04f, 0.04f, 0.06f, 0.8f};
const Color kWhite{1, 1, 1, 1};

void paintCrispGlyph(Painter& p, int c, int left, int top) {
  auto set = [&](int col, int row) { return glyphPixel(c, col, row); };
  // Outline: every empty pixel next to ink, diagonals included.
  for (int row = -1; row <= kGlyphH; ++row)
    for (int col = -1; col <= kGlyphW; ++col) {
      if (set(col, row)) continue;
      bool near = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) near = near || set(col + dx, row + dy);
      if (near) p.fill(rect(left + col, top + row, left + col + 1.0f, top + row + 1.0f), kOutline);
    }
  for (int row = 0; row < kGlyphH; ++row)
    for (int col = 0; col < kGlyphW; ++col)
      if (set(col, row)) p.fill(rect(left + col, top + row, left + col + 1.0f, top + row + 1.0f), kWhite);
}

}  // namespace

void paintGameFont(Sheet& sheet) {
  const bool crisp = sheet.level() == 1;
  // Capitals (rows 0..6) centred in the cell; descenders hang below.
  const float left = crisp ? 5 : 5.5f, top = crisp ? 4 : 4.5f;
  for (int frame = 0; frame < sheet.count(); ++frame) {
    Painter p = sheet.frame(frame);
    int c = frame + 32;
    if (!hasGlyph(c)) {
      Shape box = missingGlyphBox({left, top}, 1);
      p.fill(grow(box, 0.8f), kOutline);
      p.fill(box, kWhite);
    } else if (crisp) {
      paintCrispGlyph(p, c, static_cast<int>(left), static_cast<int>(top));
    } else if (c != ' ') {
      Shape strokes = glyphStrokes(c, {left + 0.5f, top + 0.5f}, {1, 1}, 0.56f);
      p.fill(grow(strokes, 0.85f), kOutline);
      p.fill(strokes, kWhite);
    }
  }
}

void paintDefaultFont(Sheet& sheet) {
  // Frame i is 10 pixels wide: border column, 8 glyph columns, border column.
  for (int frame = 0; frame < sheet.count(); ++frame) {
    Painter p = sheet.frame(frame);
    int c = frame + 32;
    if (!hasGlyph(c)) {
      p.fill(missingGlyphBox({2, 2}, 1), kWhite);
      continue;
    }
    for (int row = 0; row < kGlyphH; ++row)
      for (int col = 0; col < kGlyphW; ++col)
        if (glyphPixel(c, col, row)) p.fill(rect(2.0f + col, 2.0f + row, 3.0f + col, 3.0f + row), kWhite);
  }
}

}  // namespace assets
