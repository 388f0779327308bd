// A long run: the automatic player plays game after game for 100,000 updates, and
// after every update the state must hold together: bags carried 0..5, tanks inside
// the field, bags on or near the screen, kinds, owners and countdowns in range, the
// unused tails of the record tables untouched, and the draw list within its limit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "game/globals.h"
#include "play_fixture.h"
#include "support/autoplayer.h"

using namespace play;

namespace {

// A bag can be pushed outside the walls only by the jumps of hits in the update it
// hit: a full speed step, then three quarters of it, and so on.
constexpr float kMostAHitCanPushOut = 4 * kThrowSpeed;
// A bag coming to rest right after a hit can lie a little outside the margin.
constexpr float kRestingSlack = 8;

std::string Invariants(rt_ZAP_MyApp* game) {
  std::ostringstream fault;
  const float W = rt_ZAP_jscrw, H = rt_ZAP_jscrh;
  if (game->f_drawCount < 0 || game->f_drawCount > kLastRecordStart + kRecordFloats || game->f_drawCount % kRecordFloats != 0) {
    fault << "draw list at " << game->f_drawCount;
  }
  if (game->f_sfxNext < 0 || game->f_sfxNext > 23) fault << "effect channel " << game->f_sfxNext;
  if (game->f_score < 0 || game->f_score % 5 != 0) fault << "score " << game->f_score;
  int players = 0;
  for (int slot = 0; slot < kTankSlots; ++slot) {
    const float* t = Record(game->f_tanks, slot);
    const float* s = Record(game->f_tankState, slot);
    const float kind = t[kTankKind];
    if (kind != std::floor(kind) || kind < 0 || kind > 4) fault << "slot " << slot << " kind " << kind;
    if (s[kStateDropIn] < 0 || s[kStateDropIn] > kDropInUpdates) fault << "slot " << slot << " drop-in " << s[kStateDropIn];
    if (kind == 0) continue;
    players += kind == kKindPlayer ? 1 : 0;
    const float bags = t[kTankBags];
    if (bags != std::floor(bags) || bags < 0 || bags > kMaxBags) fault << "slot " << slot << " carries " << bags;
    if (t[kTankX] < kFieldMargin || t[kTankX] > W - kFieldMargin || t[kTankY] < kFieldMargin || t[kTankY] > H - kFieldMargin) {
      fault << "tank " << slot << " at " << t[kTankX] << "," << t[kTankY];
    }
    // Live 1..3; a wreck counts down from 0 and jumps to -10 when it explodes.
    if (t[kTankHealth] > kStartHealth || t[kTankHealth] != std::floor(t[kTankHealth])) {
      fault << "tank " << slot << " health " << t[kTankHealth];
    }
    if (t[kTankHealth] > 0 && !std::isfinite(t[kTankHeading] + t[kTankTurret])) fault << "tank " << slot << " heading";
    const float goal = s[kStateGoal];
    if (!(goal == kGoalNone || goal == kGoalPlayer || (goal >= kGoalBag && goal < kGoalBag + kBagSlots))) {
      fault << "tank " << slot << " goal " << goal;
    }
  }
  if (players > 1) fault << players << " player tanks";
  for (int slot = 0; slot < kBagSlots; ++slot) {
    const float* b = Record(game->f_bags, slot);
    const float owner = b[kBagOwner];
    if (owner == 0) continue;
    if (!(owner == kScatterOwner || (owner >= 1 && owner < kTankSlots && owner == std::floor(owner)))) {
      fault << "bag " << slot << " owner " << owner;
    }
    const float out = b[kBagSpeed] < 1 ? kFieldMargin - kRestingSlack : kFieldMargin - kMostAHitCanPushOut;
    if (b[kBagX] < out || b[kBagX] > W - out || b[kBagY] < out || b[kBagY] > H - out || !std::isfinite(b[kBagHeading])) {
      fault << "bag " << slot << " at " << b[kBagX] << "," << b[kBagY] << " speed " << b[kBagSpeed];
    }
    if (b[kBagSpeed] > kThrowSpeed) fault << "bag " << slot << " speed " << b[kBagSpeed];
  }
  // The tails past the last slot are never written.
  for (int i = kSlotFloats * kTankSlots; i < game->f_tanks.Length(); ++i) {
    if (game->f_tanks[i] != 0 || game->f_tankState[i] != 0) fault << "tank table tail " << i;
  }
  for (int i = kSlotFloats * kBagSlots; i < game->f_bags.Length(); ++i) {
    if (game->f_bags[i] != 0) fault << "bag table tail " << i;
  }
  return fault.str();
}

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
    const std::string fault = Invariants(game);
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
