// The busiest field the game can hold, for the play benchmarks: the player's tank and
// 100 computer tanks landed and alive, each carrying 5 bags, spread over a 640x480
// field, and all 401 bag slots in flight at throw speed in every direction. Save()
// keeps the records and the generator so that every measured update starts from the
// same full field (without it the field would thin out as bags come to rest).
#pragma once
#include <cstring>

#include "framework/random.h"
#include "game/app.h"
#include "game/globals.h"
#include "game/play_numbers.h"

class FullLoad {
 public:
  explicit FullLoad(rt_ZAP_MyApp* game) : game_(game) {}

  void Fill() {
    using namespace play;
    rt_ZAP_jscrw = 640;
    rt_ZAP_jscrh = 480;
    // A new game (without m_LoadGame, which seeds from the host's clock).
    game_->f_mode = kModePlaying;
    game_->f_moveTargetX = game_->f_aimX = kNoTarget;
    std::memset(game_->f_tanks.Data(), 0, sizeof tanks_);
    std::memset(game_->f_tankState.Data(), 0, sizeof states_);
    std::memset(game_->f_bags.Data(), 0, sizeof bags_);
    game_->m_AddTank(kKindPlayer, 320, 240, kPlayerStartHeading);  // slot 100
    for (int i = 0; i < kTankSlots - 1; ++i) game_->m_AddTank(kKindComputerFirst + i % 3, 32 + (i % 10) * 64, 24 + (i / 10) * 48, (i * 37) % 360);
    for (int slot = 0; slot < kTankSlots; ++slot) {
      Record(game_->f_tanks, slot)[kTankBags] = kMaxBags;
      Record(game_->f_tankState, slot)[kStateDropIn] = 0;
    }
    for (int k = 0; k < kBagSlots; ++k) {
      game_->m_Shoot(k % (kTankSlots - 1) + 1, static_cast<float>(16 + (k * 53) % 608), static_cast<float>(16 + (k * 29) % 448), static_cast<float>((k * 17) % 360));
    }
    game_->f_spawnTimer = 1000000;  // no arrivals: every slot is taken anyway
    rt_random_Seed = 1234;
    Save();
  }

  void Save() {
    std::memcpy(tanks_, game_->f_tanks.Data(), sizeof tanks_);
    std::memcpy(states_, game_->f_tankState.Data(), sizeof states_);
    std::memcpy(bags_, game_->f_bags.Data(), sizeof bags_);
    seed_ = rt_random_Seed;
  }

  void Restore() {
    std::memcpy(game_->f_tanks.Data(), tanks_, sizeof tanks_);
    std::memcpy(game_->f_tankState.Data(), states_, sizeof states_);
    std::memcpy(game_->f_bags.Data(), bags_, sizeof bags_);
    rt_random_Seed = seed_;
    game_->f_gameOver = 0;
    game_->f_paused = 0;
  }

  // Tanks and bags in play now.
  int Tanks() const { return Count(game_->f_tanks, kTankSlots, kTankKind, 0); }
  int FlyingBags() const { return Count(game_->f_bags, kBagSlots, kBagSpeed, 0, kBagOwner); }

 private:
  // Slots whose field is above `above` (and whose `also` field is above 0).
  static int Count(Array<float>& table, int slots, int field, float above, int also = -1) {
    int n = 0;
    for (int slot = 0; slot < slots; ++slot) {
      const float* r = play::Record(table, slot);
      if (r[field] > above && (also < 0 || r[also] > 0)) ++n;
    }
    return n;
  }

  rt_ZAP_MyApp* game_;
  float tanks_[kTankFloats], states_[kTankFloats], bags_[kBagFloats];
  int seed_ = 0;
};
