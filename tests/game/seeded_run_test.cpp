// Seeded runs: with a run seed every new game starts its random draws from it, so two
// games of the run (and anyone else's game with the same seed) meet the same field;
// without one, games start from the clock as before.
#include <gtest/gtest.h>

#include "framework/random.h"
#include "game/constants.h"
#include "game/play_numbers.h"
#include "host/run_seed.h"
#include "support/game_driver.h"
#include "support/temp_working_dir.h"

namespace {

class SeededRunTest : public ::testing::Test {
 protected:
  TempWorkingDir dir;
  GameDriver driver;

  void SetUp() override {
    driver.Create();
    driver.FinishLoading();
  }
  void TearDown() override { SetRunSeed(false, 0); }

  // A new game started and played for ten seconds without input (the first computer
  // tank drops in at a place of chance); the tanks then, kind, place and heading of each
  // slot in use, and where the generator stands.
  std::pair<std::vector<float>, int> PlayAGame(double clockSeconds) {
    driver.window.now = clockSeconds;
    driver.game->f_mode = kModeStarting;
    for (int i = 0; i < 600; ++i) driver.Update();
    std::vector<float> tanks;
    for (int slot = 0; slot < kTankSlots; ++slot) {
      const float* tank = play::Record(driver.game->f_tanks, slot);
      if (tank[kTankKind] == play::kKindFree) continue;
      tanks.insert(tanks.end(), {static_cast<float>(slot), tank[kTankKind], tank[kTankX], tank[kTankY], tank[kTankHeading]});
    }
    return {tanks, rt_random_Seed};
  }
};

TEST_F(SeededRunTest, EveryGameOfASeededRunStartsTheSame) {
  SetRunSeed(true, 77);
  const auto first = PlayAGame(100);
  const auto second = PlayAGame(2345.5);  // another clock reading changes nothing
  EXPECT_EQ(first, second);
  SetRunSeed(true, 78);
  EXPECT_NE(PlayAGame(100), first);
}

TEST_F(SeededRunTest, WithoutASeedGamesStartFromTheClock) {
  const auto first = PlayAGame(100);
  EXPECT_EQ(PlayAGame(100), first);
  EXPECT_NE(PlayAGame(2345.5), first);
}

}  // namespace
