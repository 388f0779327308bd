// DrawRecordTest: a created game (no data folder) with an empty draw list, for the tests
// that read the records the drawing and text helpers append.
#pragma once
#include <gtest/gtest.h>

#include "support/game_driver.h"
#include "support/temp_working_dir.h"

class DrawRecordTest : public ::testing::Test {
 protected:
  TempWorkingDir dir;
  GameDriver driver;
  rt_ZAP_MyApp* game = nullptr;

  void SetUp() override {
    driver.Create();
    game = driver.game;
    game->m_CLS2D(0, 0, 0, 1);
  }
  // One field of one record of the draw list.
  float At(int record, int field) { return game->f_drawList[kRecordFloats * record + field]; }
};
