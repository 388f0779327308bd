// The draw state and the draw list: what each record holds, the kZapNone "no value"
// arguments, and the limit of 2499 records per frame.
#include "draw_record_fixture.h"

namespace {

class DrawListTest : public DrawRecordTest {};

TEST_F(DrawListTest, RecordsHoldKindPositionStateAndColour) {
  // This colour, size and rotation are copied into every record that follows.
  game->m_SetCol(10, 20, 30, 0.5f);
  game->m_SetSize(2, 3);
  game->m_SetRot(45);
  // The rotation is stored negated (45 becomes -45). The image record takes its A and B from the
  // size (2, 3) and its frame from the last argument.
  game->m_DrawImg(kImageIcons, 11, 12, 4);
  game->m_Rect(1, 2, 3, 4);
  game->m_Oval(5, 6, 7, 8);
  game->m_Line(9, 10, 11, 12);
  ASSERT_EQ(game->f_drawCount, 4 * kRecordFloats);
  // Floats 8 and 9 (and 13, 14) are not written.
  const int fields[] = {kRecordKind, kRecordX,     kRecordY,     kRecordRotation, kRecordA,   kRecordB,
                        kRecordFrame, kRecordAlpha, kRecordRed, kRecordGreen,    kRecordBlue};
  // For the shapes, A and B are the last two arguments and the frame is 0.
  const float expected[4][11] = {
      {kImageIcons, 11, 12, -45, 2, 3, 4, 0.5f, 10, 20, 30},
      {kKindRect, 1, 2, -45, 3, 4, 0, 0.5f, 10, 20, 30},
      {kKindOval, 5, 6, -45, 7, 8, 0, 0.5f, 10, 20, 30},
      {kKindLine, 9, 10, -45, 11, 12, 0, 0.5f, 10, 20, 30},
  };
  for (int r = 0; r < 4; ++r) {
    for (int i = 0; i < 11; ++i) {
      EXPECT_EQ(At(r, fields[i]), expected[r][i]) << "record " << r << " float " << fields[i];
    }
  }
}

TEST_F(DrawListTest, NoValueArgumentsKeepState) {
  // kZapNone for Y copies X, so (2, kZapNone) gives a size of 2 by 2.
  game->m_SetSize(2, kZapNone);
  EXPECT_EQ(game->f_drawSizeX, 2);
  EXPECT_EQ(game->f_drawSizeY, 2);
  game->m_SetSize(2, 3);
  EXPECT_EQ(game->f_drawSizeY, 3);

  game->m_Alpha(0.3f);
  // kZapNone as alpha keeps the 0.3 set just before.
  game->m_SetCol(255, 0, 0, kZapNone);
  EXPECT_EQ(game->f_drawRed, 255);
  EXPECT_EQ(game->f_drawAlpha, 0.3f);

  game->m_CLS2D(5, 6, 7, 0.5f);
  game->m_Rect(0, 0, 1, 1);
  game->m_SetCol(1, 1, 1, 0.1f);
  // kZapNone as red keeps all four clear values from the earlier CLS2D. The list is still emptied,
  // and the draw state goes back to red 255, alpha 1, size 1 and rotation 0, even after SetCol(1,
  // 1, 1, 0.1).
  game->m_CLS2D(kZapNone, 0, 0, 0);
  EXPECT_EQ(game->f_drawCount, 0);
  EXPECT_EQ(game->f_clsRed, 5);
  EXPECT_EQ(game->f_clsBlue, 7);
  EXPECT_EQ(game->f_clsAlpha, 0.5f);
  EXPECT_EQ(game->f_drawRed, 255);  // the draw state is reset all the same
  EXPECT_EQ(game->f_drawAlpha, 1);
  EXPECT_EQ(game->f_drawSizeX, 1);
  EXPECT_EQ(game->f_drawRot, 0);
}

TEST_F(DrawListTest, AFrameHoldsAtMost2499Records) {
  // 2499 records fill the list exactly, leaving the count at kLastRecordStart + 1 floats.
  for (int i = 0; i < 2499; ++i) game->m_Rect(static_cast<float>(i), 0, 1, 1);
  const int full = kLastRecordStart + 1;
  EXPECT_EQ(game->f_drawCount, full);
  // The floats past the full count are marked with 77. Each of the four kinds of draw call after
  // this must then leave both the count and the marks unchanged.
  for (int k = full; k < kDrawListFloats; ++k) game->f_drawList[k] = 77;
  game->m_DrawImg(kImageExplosion, 1, 2, 3);
  game->m_Rect(1, 2, 3, 4);
  game->m_Oval(1, 2, 3, 4);
  game->m_Line(1, 2, 3, 4);
  EXPECT_EQ(game->f_drawCount, full);
  for (int k = full; k < kDrawListFloats; ++k) EXPECT_EQ(game->f_drawList[k], 77) << k;
  // Record 2498 is the last rectangle, drawn with x = 2498.
  EXPECT_EQ(At(2498, kRecordX), 2498);  // the last record that fitted

  // Clearing makes room again, so one rectangle is one record.
  game->m_CLS2D(kZapNone, 0, 0, 0);
  game->m_Rect(1, 2, 3, 4);
  EXPECT_EQ(game->f_drawCount, kRecordFloats);
}

}  // namespace
