// Bitmap text layout (alignment, rotation, the backslash-n line break, glyph frames)
// and m_rstr's right alignment. The font is kImageFont with a 7 x 10 character advance,
// as the loader records it even when the font file is missing.
#include <vector>

#include "draw_record_fixture.h"

namespace {

// One font glyph read back from a draw record: its frame and its position, so a layout can be
// compared glyph by glyph.
struct Glyph {
  float frame, x, y;
};

class TextTest : public DrawRecordTest {
 protected:
  // Reads records only while a whole record of kRecordFloats values fits within f_drawCount, so a
  // partial record at the end is never read; a record of another kind fails the check but is still
  // returned.
  std::vector<Glyph> Glyphs() {
    std::vector<Glyph> out;
    for (int r = 0; kRecordFloats * (r + 1) <= game->f_drawCount; ++r) {
      EXPECT_EQ(At(r, kRecordKind), kImageFont);  // every record is a font glyph
      out.push_back({At(r, kRecordFrame), At(r, kRecordX), At(r, kRecordY)});
    }
    return out;
  }

  void ExpectGlyphs(const std::vector<Glyph>& expected, const char* what) {
    auto actual = Glyphs();
    // The count is asserted first so that the loop below never indexes past the end of the glyphs
    // actually drawn.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(actual[i].frame, expected[i].frame) << what << " glyph " << i;
      // Positions are compared within 1e-3 because half-advance offsets such as 96.5 come out as
      // floats.
      EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3) << what << " glyph " << i;
      EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3) << what << " glyph " << i;
    }
  }
};

TEST_F(TextTest, FontSizesAreRecordedByTheLoader) {
  EXPECT_EQ(game->f_fontSlot, kImageFont);
  EXPECT_EQ(game->f_imageInfo[ZapInfo(kImageFont, kInfoWidth)], 7);
  EXPECT_EQ(game->f_imageInfo[ZapInfo(kImageFont, kInfoHeight)], 10);
  EXPECT_EQ(game->f_imageInfo[ZapInfo(kImageFont, kInfoFrames)], 128);
}

TEST_F(TextTest, Alignments) {
  // "AB": A is frame 33, B frame 34; glyph centres 7 apart; height 10.
  struct Case {
    float alignX, alignY;
    float firstX, y;
  };
  // Each step of alignX moves the glyphs left by 3.5, half the 7-pixel advance (100, 96.5, 93),
  // and each step of alignY moves them up by 5, half the 10-pixel height (55, 50, 45).
  const Case cases[] = {
      {0, 0, 100, 55}, {1, 0, 96.5f, 55}, {2, 0, 93, 55},
      {0, 1, 100, 50}, {0, 2, 100, 45},  {1, 1, 96.5f, 50},
  };
  for (const Case& c : cases) {
    // The draw list is cleared before each case so that Glyphs sees only this case's records.
    game->m_CLS2D(-3717, 0, 0, 0);
    game->m_Text(100, 50, String("AB"), c.alignX, c.alignY);
    std::string what = "align " + std::to_string(c.alignX) + "," + std::to_string(c.alignY);
    ExpectGlyphs({{33, c.firstX, c.y}, {34, c.firstX + 7, c.y}}, what.c_str());
  }
}

TEST_F(TextTest, SizeScalesAdvanceAndAlignment) {
  game->m_SetSize(2);
  game->m_Text(100, 50, String("AB"), 1, 1);
  // Size 2 doubles both the advance and the centring shift: the first centre is 100 - 7 = 93 and
  // the second 93 + 14 = 107.
  ExpectGlyphs({{33, 93, 50}, {34, 107, 50}}, "size 2");
}

TEST_F(TextTest, RotationNinetyRunsDownward) {
  game->m_SetRot(90);
  game->m_Text(100, 50, String("AB"), 0, 0);
  // Centres H/2 = 5 to the left of the start (the "below" of the turned text).
  ExpectGlyphs({{33, 95, 50}, {34, 95, 57}}, "rotation 90");
  // The rotation is stored negated in the first record's rotation field.
  EXPECT_EQ(game->f_drawList[kRecordRotation], -90);
}

TEST_F(TextTest, LineBreaksAndSpecialCharacters) {
  struct Case {
    const char* what;
    std::u16string text;
    std::vector<Glyph> glyphs;
  };
  // The frame is the character code minus 32, so a backslash (92) is frame 60 and code 159 is
  // frame 127. The line break is the two characters backslash and n, not a newline, and it moves
  // down 10 per line (55, 65, 75). A skipped character still moves later glyphs on by 7, so B
  // lands at 114.
  const Case cases[] = {
      {"backslash-n starts a line at the same x", u"A\\nB", {{33, 100, 55}, {34, 100, 65}}},
      {"two breaks", u"A\\n\\nB", {{33, 100, 55}, {34, 100, 75}}},
      {"trailing backslash is a glyph", u"A\\", {{33, 100, 55}, {60, 107, 55}}},
      {"backslash before another letter", u"\\t", {{60, 100, 55}, {116 - 32, 107, 55}}},
      {"space advances without drawing", u"A B", {{33, 100, 55}, {34, 114, 55}}},
      {"NUL neither draws nor advances", std::u16string(u"A\0B", 3), {{33, 100, 55}, {34, 107, 55}}},
      {"codes from 160 advance only", u"A\u00e9B", {{33, 100, 55}, {34, 114, 55}}},
      {"last glyph code", u"\u009f", {{127, 100, 55}}},
      {"empty text", u"", {}},
  };
  for (const Case& c : cases) {
    game->m_CLS2D(-3717, 0, 0, 0);
    // The explicit length keeps the embedded NUL in the string.
    game->m_Text(100, 50, String(c.text.data(), static_cast<int>(c.text.size())), 0, 0);
    ExpectGlyphs(c.glyphs, c.what);
  }
}

TEST_F(TextTest, RstrPadsAndTruncates) {
  struct Case {
    int value, width;
    const char* pad;
    const char* expected;
  };
  // The value is padded on the left to the width, and a longer value keeps only its rightmost
  // characters (12345 at width 3 gives 345). The minus sign counts as a character, with padding
  // placed before it (00-5).
  const Case cases[] = {
      {42, 8, "0", "00000042"}, {7, 3, " ", "  7"},   {12345, 3, "0", "345"}, {-5, 4, "0", "00-5"},
      {42, 0, "0", "042"},      {42, -3, "0", "042"}, {123, 11, " ", "        123"},
  };
  for (const Case& c : cases) {
    String s = game->m_rstr(c.value, c.width, String(c.pad));
    EXPECT_TRUE(s == String(c.expected)) << c.value << " width " << c.width << " gave "
                                         << s.ToCString();
  }
}

}  // namespace
