// CreatedGameTest: a game created by the in-process driver in a fresh, empty working
// folder (no data folder, no state file), the starting point of most game fixtures.
#pragma once
#include <gtest/gtest.h>

#include "support/game_driver.h"
#include "support/temp_working_dir.h"

class CreatedGameTest : public ::testing::Test {
 protected:
  TempWorkingDir dir;
  GameDriver driver;  // 640 x 480: one window pixel per logical pixel
  rt_ZAP_MyApp* game = nullptr;

  void SetUp() override {
    driver.Create();
    game = driver.game;
  }
};
