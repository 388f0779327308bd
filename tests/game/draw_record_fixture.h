// DrawRecordTest: a created game (no data folder) with an empty draw list, for the tests
// that read the records the drawing and text helpers append.
#pragma once
#include "created_game_fixture.h"

class DrawRecordTest : public CreatedGameTest {
 protected:
  void SetUp() override {
    CreatedGameTest::SetUp();
    game->m_CLS2D(0, 0, 0, 1);
  }
  // One field of one record of the draw list.
  float At(int record, int field) { return game->f_drawList[kRecordFloats * record + field]; }
};
