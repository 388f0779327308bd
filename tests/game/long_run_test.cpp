// A long run: the automatic player plays game after game for 100,000 updates, and
// after every update the state must hold together (support/game_invariants.h).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/globals.h"
#include "play_fixture.h"
#include "support/autoplayer.h"
#include "support/game_invariants.h"

using namespace play;

namespace {

int UpdatesToRun() {
  const char* env = std::getenv("ZORBLAT_LONG_RUN_UPDATES");
  return env ? std::atoi(env) : 100000;
}

TEST_F(PlayTest, AutomaticPlayerFor100000UpdatesKeepsEveryInvariant) {
  AutoPlayer bot(driver, 20261212);
  const int updates = UpdatesToRun();
  int games = 1, over = 0, best = 0, mostTanks = 0, mostBags = 0;
  long thrown = 0;
  for (int u = 0; u < updates; ++u) {
    bot.Step();
    const int bagsBefore = ActiveBags();
    driver.Update();
    if (u % 60 == 0) {
      driver.Render();
      driver.graphics->calls.clear();
      audio->calls.clear();
    }
    const std::string fault = GameInvariantFaults(game);
    ASSERT_EQ(fault, "") << "after update " << u << " of game " << games;

    thrown += ActiveBags() > bagsBefore ? ActiveBags() - bagsBefore : 0;
    if (game->f_score > best) best = game->f_score;
    if (Tanks() > mostTanks) mostTanks = Tanks();
    if (ActiveBags() > mostBags) mostBags = ActiveBags();
    // Without the game-over overlay and the title menu the bot starts the next game
    // itself once the last one has been over for a while.
    over = game->f_gameOver != 0 || game->f_mode == kModeMenu ? over + 1 : 0;
    if (over > 180) {
      game->f_mode = kModeStarting;
      over = 0;
      ++games;
    }
  }
  audio->calls.clear();
  // The bot really played: several games, throws, hits, a crowded field.
  if (updates >= 100000) {
    EXPECT_GE(games, 3);
    EXPECT_GT(thrown, 500);
    EXPECT_GT(best, 0);
    EXPECT_GE(mostTanks, 3);
    EXPECT_GT(bot.clicks, 10);
    EXPECT_GT(bot.aims, 10);
  }
  std::printf("long run: %d updates, %d games, best score %d, %ld bags thrown, up to %d tanks and %d bags\n", updates,
              games, best, thrown, mostTanks, mostBags);
}

}  // namespace
