// PlayTest: a created game (no data folder, sound effects recorded instead of played)
// with a game started through the new-game mode and the random generator then set to a
// fixed seed, so every test replays the same game. Helpers reach the tank and bag
// records and set up scenes directly.
#pragma once
#include <gtest/gtest.h>

#include "framework/random.h"
#include "game/play_numbers.h"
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
    game->f_mode = kModeStarting;
    driver.Frame();
    rt_random_Seed = 1234;
    audio->calls.clear();
  }

  float* Tank(int slot) { return play::Record(game->f_tanks, slot); }
  float* State(int slot) { return play::Record(game->f_tankState, slot); }
  float* Bag(int slot) { return play::Record(game->f_bags, slot); }

  // The player's tank as having landed at (x, y), heading and turret as given.
  void LandPlayer(float x = 320, float y = 240, float heading = 90) {
    Tank(kPlayer)[kTankX] = x;
    Tank(kPlayer)[kTankY] = y;
    Tank(kPlayer)[kTankHeading] = Tank(kPlayer)[kTankTurret] = heading;
    State(kPlayer)[kStateDropIn] = 0;
    game->f_playerX = x;
    game->f_playerY = y;
  }
  // A landed tank of the given kind in the given slot.
  void PutTank(int slot, int kind, float x, float y, float heading = 0) {
    float* t = Tank(slot);
    t[kTankKind] = static_cast<float>(kind);
    t[kTankX] = x;
    t[kTankY] = y;
    t[kTankHeading] = t[kTankTurret] = heading;
    t[kTankBags] = 2;
    t[kTankTread] = 0;
    t[kTankHealth] = 3;
    t[kTankTargetX] = -1;
    t[kTankTargetY] = 0;
    State(slot)[kStateGoal] = 0;
    State(slot)[kStateDropIn] = 0;
  }
  void PutBag(int slot, int owner, float x, float y, float heading, float speed) {
    float* b = Bag(slot);
    b[kBagOwner] = static_cast<float>(owner);
    b[kBagX] = x;
    b[kBagY] = y;
    b[kBagHeading] = heading;
    b[kBagSpeed] = speed;
    b[kBagSpin] = 0;
    b[kBagSpinRate] = 0;
  }
  int Tanks() {
    int n = 0;
    for (int slot = 0; slot < kTankSlots; ++slot) n += Tank(slot)[kTankKind] != 0 ? 1 : 0;
    return n;
  }
  int ComputerTanks() {
    int n = 0;
    for (int slot = 0; slot < kTankSlots; ++slot) n += Tank(slot)[kTankKind] > 1 ? 1 : 0;
    return n;
  }
  int ActiveBags() {
    int n = 0;
    for (int slot = 0; slot < kBagSlots; ++slot) n += Bag(slot)[kBagOwner] > 0 ? 1 : 0;
    return n;
  }
  // One field of one draw record.
  float Drawn(int record, int field) { return game->f_drawList[kRecordFloats * record + field]; }
  int Records() { return game->f_drawCount / kRecordFloats; }
};
