// The draw state and the draw list: what each record holds, the -3717 "no value"
// arguments, and the limit of 2499 records per frame.
#include "draw_record_fixture.h"

namespace {

class DrawListTest : public DrawRecordTest {};

TEST_F(DrawListTest, RecordsHoldKindPositionStateAndColour) {
  game->m_SetCol(10, 20, 30, 0.5f);
  game->m_SetSize(2, 3);
  game->m_SetRot(45);
  game->m_DrawImg(97, 11, 12, 4);
  game->m_Rect(1, 2, 3, 4);
  game->m_Oval(5, 6, 7, 8);
  game->m_Line(9, 10, 11, 12);
  ASSERT_EQ(game->f_drawCount, 60);
  const float expected[4][13] = {
      {97, 11, 12, -45, 2, 3, 4, 0.5f, 0, 0, 10, 20, 30},
      {-3717, 1, 2, -45, 3, 4, 0, 0.5f, 0, 0, 10, 20, 30},
      {-3716, 5, 6, -45, 7, 8, 0, 0.5f, 0, 0, 10, 20, 30},
      {-3715, 9, 10, -45, 11, 12, 0, 0.5f, 0, 0, 10, 20, 30},
  };
  for (int r = 0; r < 4; ++r) {
    for (int f = 0; f < 13; ++f) {
      if (f == 8 || f == 9) continue;  // not written
      EXPECT_EQ(At(r, f), expected[r][f]) << "record " << r << " float " << f;
    }
  }
}

TEST_F(DrawListTest, NoValueArgumentsKeepState) {
  game->m_SetSize(2, -3717);
  EXPECT_EQ(game->f_drawSizeX, 2);
  EXPECT_EQ(game->f_drawSizeY, 2);
  game->m_SetSize(2, 3);
  EXPECT_EQ(game->f_drawSizeY, 3);

  game->m_Alpha(0.3f);
  game->m_SetCol(255, 0, 0, -3717);
  EXPECT_EQ(game->f_drawRed, 255);
  EXPECT_EQ(game->f_drawAlpha, 0.3f);

  game->m_CLS2D(5, 6, 7, 0.5f);
  game->m_Rect(0, 0, 1, 1);
  game->m_SetCol(1, 1, 1, 0.1f);
  game->m_CLS2D(-3717, 0, 0, 0);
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
  for (int i = 0; i < 2499; ++i) game->m_Rect(static_cast<float>(i), 0, 1, 1);
  EXPECT_EQ(game->f_drawCount, 37485);
  for (int k = 37485; k < 37500; ++k) game->f_drawList[k] = 77;
  game->m_DrawImg(3, 1, 2, 3);
  game->m_Rect(1, 2, 3, 4);
  game->m_Oval(1, 2, 3, 4);
  game->m_Line(1, 2, 3, 4);
  EXPECT_EQ(game->f_drawCount, 37485);
  for (int k = 37485; k < 37500; ++k) EXPECT_EQ(game->f_drawList[k], 77) << k;
  EXPECT_EQ(At(2498, 1), 2498);  // the last record that fitted

  game->m_CLS2D(-3717, 0, 0, 0);
  game->m_Rect(1, 2, 3, 4);
  EXPECT_EQ(game->f_drawCount, 15);
}

}  // namespace
