// PlayTest: a created game (no data folder, sound effects recorded instead of played)
// with a game started through the new-game mode and the random generator then set to a
// fixed seed, so every test replays the same game. Helpers reach the tank and bag
// records and set up scenes directly.
#pragma once
#include <gtest/gtest.h>

#include "framework/random.h"
#include "game/play_records.h"
#include "support/game_driver.h"
#include "support/recording_audio.h"
#include "support/temp_working_dir.h"

class PlayTest : public ::testing::Test {
 protected:
  TempWorkingDir dir;
  GameDriver driver;
  rt_ZAP_MyApp* game = nullptr;
  RecordingAudio* audio = nullptr;
  static constexpr int kPlayer = 100;  // the player's tank slot in a new game

  explicit PlayTest(rt_ZAP_MyApp* (*make)() = nullptr) : driver(640, 480, make) {}

  void SetUp() override {
    driver.Create();
    driver.FinishLoading();
    audio = InstallRecordingAudio();
    game = driver.game;
    game->f_mode = play::kModeNewGame;
    driver.Frame();
    rt_random_Seed = 1234;
    audio->calls.clear();
  }

  float* Tank(int slot) { return play::Record(game->f_tanks, slot); }
  float* State(int slot) { return play::Record(game->f_tankState, slot); }
  float* Bag(int slot) { return play::Record(game->f_bags, slot); }

  // The player's tank as having landed at (x, y), heading and turret as given.
  void LandPlayer(float x = 320, float y = 240, float heading = 90) {
    Tank(kPlayer)[play::kTankX] = x;
    Tank(kPlayer)[play::kTankY] = y;
    Tank(kPlayer)[play::kTankHeading] = Tank(kPlayer)[play::kTankTurret] = heading;
    State(kPlayer)[play::kStateDropIn] = 0;
    game->f_playerX = x;
    game->f_playerY = y;
  }
  // A landed tank of the given kind in the given slot.
  void PutTank(int slot, int kind, float x, float y, float heading = 0) {
    float* t = Tank(slot);
    t[play::kTankKind] = static_cast<float>(kind);
    t[play::kTankX] = x;
    t[play::kTankY] = y;
    t[play::kTankHeading] = t[play::kTankTurret] = heading;
    t[play::kTankBags] = 2;
    t[play::kTankTread] = 0;
    t[play::kTankHealth] = 3;
    t[play::kTankTargetX] = -1;
    t[play::kTankTargetY] = 0;
    State(slot)[play::kStateGoal] = 0;
    State(slot)[play::kStateDropIn] = 0;
  }
  void PutBag(int slot, int owner, float x, float y, float heading, float speed) {
    float* b = Bag(slot);
    b[play::kBagOwner] = static_cast<float>(owner);
    b[play::kBagX] = x;
    b[play::kBagY] = y;
    b[play::kBagHeading] = heading;
    b[play::kBagSpeed] = speed;
    b[play::kBagSpin] = 0;
    b[play::kBagSpinRate] = 0;
  }
  int Tanks() {
    int n = 0;
    for (int slot = 0; slot < play::kTankSlots; ++slot) n += Tank(slot)[play::kTankKind] != 0 ? 1 : 0;
    return n;
  }
  int ComputerTanks() {
    int n = 0;
    for (int slot = 0; slot < play::kTankSlots; ++slot) n += Tank(slot)[play::kTankKind] > 1 ? 1 : 0;
    return n;
  }
  int ActiveBags() {
    int n = 0;
    for (int slot = 0; slot < play::kBagSlots; ++slot) n += Bag(slot)[play::kBagOwner] > 0 ? 1 : 0;
    return n;
  }
  // One field of one draw record.
  float Drawn(int record, int field) { return game->f_drawList[15 * record + field]; }
  int Records() { return game->f_drawCount / 15; }
};
