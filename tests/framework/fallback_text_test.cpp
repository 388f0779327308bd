// The fallback font: a distinct lit glyph for every printable character, one cell per
// character of any text, and drawing that lights exactly the glyphs' pixels.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "framework/fallback_text.h"
#include "framework_fixture.h"

namespace {

std::vector<int> Glyph(int c) {
  std::vector<int> rows;
  for (int row = 0; row < kFallbackGlyphHeight; ++row) rows.push_back(rt_fallback_GlyphRow(c, row));
  return rows;
}

TEST(FallbackText, EveryPrintableCharacterHasItsOwnGlyph) {
  std::set<std::vector<int>> seen;
  for (int c = kFallbackFirstChar; c <= kFallbackLastChar; ++c) {
    std::vector<int> rows = Glyph(c);
    int lit = 0;
    for (int bits : rows) {
      EXPECT_EQ(bits & ~0x1f, 0) << char(c);
      lit += bits != 0;
    }
    EXPECT_EQ(lit == 0, c == ' ') << "'" << char(c) << "'";
    EXPECT_TRUE(seen.insert(rows).second) << "'" << char(c) << "' looks like another character";
  }
  // Characters the font lacks, and rows outside the glyph.
  for (int c : {0, 31, 127, 200, 0x263a}) EXPECT_EQ(Glyph(c), Glyph('?')) << c;
  EXPECT_EQ(rt_fallback_GlyphRow('A', -1), 0);
  EXPECT_EQ(rt_fallback_GlyphRow('A', kFallbackGlyphHeight), 0);
}

TEST(FallbackText, PrintableGivesOneCellPerCharacter) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"data/tanks-hd.png", "data/tanks-hd.png"},
      {"/home/j\xc3\xbcrgen/data", "/home/j?rgen/data"},    // two-byte UTF-8
      {"\xe6\x97\xa5\xe6\x9c\xac", "??"},                    // two three-byte characters
      {"tab\there\x7f", "tab?here?"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(rt_fallback_Printable(c.in), c.out) << c.in;
}

using FallbackDrawTest = CallLogTest;

// Every recorded rectangle is a whole number of font pixels; together they light
// exactly the glyph pixels of the text, each once.
TEST_F(FallbackDrawTest, RectanglesLightExactlyTheGlyphPixels) {
  const std::string text = "Zorblat: 0 O l1 I|!";
  const float x0 = 10, y0 = 20, scale = 3;
  rt_graphics_BeginRender();
  rt_graphics_SetColor(1, 2, 3);
  rt_fallback_DrawText(text, x0, y0, scale);
  const int columns = static_cast<int>(text.size()) * kFallbackAdvance;
  std::vector<int> lit(columns * kFallbackGlyphHeight, 0);
  for (const RecordingGraphics::Call& call : device->Of("rect")) {
    ASSERT_EQ(call.args.size(), 4u);
    EXPECT_EQ(call.color[0], 1);
    const float fx = (call.args[0] - x0) / scale, fy = (call.args[1] - y0) / scale;
    const float fw = call.args[2] / scale, fh = call.args[3] / scale;
    ASSERT_EQ(fh, 1) << "one glyph row per rectangle";
    ASSERT_GE(fy, 0);
    ASSERT_LT(fy, kFallbackGlyphHeight);
    for (int x = static_cast<int>(fx); x < static_cast<int>(fx + fw); ++x) {
      ASSERT_GE(x, 0);
      ASSERT_LT(x, columns);
      lit[static_cast<int>(fy) * columns + x] += 1;
    }
  }
  for (size_t i = 0; i < text.size(); ++i) {
    for (int row = 0; row < kFallbackGlyphHeight; ++row) {
      for (int col = 0; col < kFallbackAdvance; ++col) {
        const bool want = col < kFallbackGlyphWidth && (rt_fallback_GlyphRow(text[i], row) >> (4 - col) & 1);
        EXPECT_EQ(lit[row * columns + static_cast<int>(i) * kFallbackAdvance + col], want ? 1 : 0)
            << "'" << text[i] << "' row " << row << " column " << col;
      }
    }
  }
}

}  // namespace
