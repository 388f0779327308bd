// The game's invariants, checked after an update by the long-run test and the soak.
#include "support/game_invariants.h"

#include <cmath>
#include <sstream>

#include "game/app.h"
#include "game/globals.h"
#include "game/play_numbers.h"

using namespace play;

namespace {

// A bag can be pushed outside the walls only by the jumps of hits in the update it
// hit: a full speed step, then three quarters of it, and so on.
constexpr float kMostAHitCanPushOut = 4 * kThrowSpeed;
// A bag coming to rest right after a hit can lie a little outside the margin.
constexpr float kRestingSlack = 8;

// Starts the next phrase of a fault list.
std::ostream& Next(std::ostringstream& faults) {
  if (faults.tellp() > 0) faults << "; ";
  return faults;
}

}  // namespace

PlayField CurrentPlayField() { return {rt_ZAP_jscrw, rt_ZAP_jscrh}; }

std::string GameInvariantFaults(rt_ZAP_MyApp* game, PlayField field) {
  std::ostringstream fault;
  const float W = field.width, H = field.height;
  if (game->f_drawCount < 0 || game->f_drawCount > kLastRecordStart + kRecordFloats || game->f_drawCount % kRecordFloats != 0) {
    Next(fault) << "draw list at " << game->f_drawCount;
  }
  if (game->f_sfxNext < 0 || game->f_sfxNext > 23) Next(fault) << "effect channel " << game->f_sfxNext;
  if (game->f_score < 0 || game->f_score % 5 != 0) Next(fault) << "score " << game->f_score;
  int players = 0;
  for (int slot = 0; slot < kTankSlots; ++slot) {
    const float* t = Record(game->f_tanks, slot);
    const float* s = Record(game->f_tankState, slot);
    const float kind = t[kTankKind];
    if (kind != std::floor(kind) || kind < 0 || kind > 4) Next(fault) << "slot " << slot << " kind " << kind;
    if (s[kStateDropIn] < 0 || s[kStateDropIn] > kDropInUpdates) Next(fault) << "slot " << slot << " drop-in " << s[kStateDropIn];
    if (kind == 0) continue;
    players += kind == kKindPlayer ? 1 : 0;
    const float bags = t[kTankBags];
    if (bags != std::floor(bags) || bags < 0 || bags > kMaxBags) Next(fault) << "slot " << slot << " carries " << bags;
    if (t[kTankX] < kFieldMargin || t[kTankX] > W - kFieldMargin || t[kTankY] < kFieldMargin || t[kTankY] > H - kFieldMargin) {
      Next(fault) << "tank " << slot << " at " << t[kTankX] << "," << t[kTankY];
    }
    // Live 1..3; a wreck counts down from 0 and jumps to -10 when it explodes.
    if (t[kTankHealth] > kStartHealth || t[kTankHealth] != std::floor(t[kTankHealth])) {
      Next(fault) << "tank " << slot << " health " << t[kTankHealth];
    }
    if (t[kTankHealth] > 0 && !std::isfinite(t[kTankHeading] + t[kTankTurret])) Next(fault) << "tank " << slot << " heading";
    const float goal = s[kStateGoal];
    if (!(goal == kGoalNone || goal == kGoalPlayer || (goal >= kGoalBag && goal < kGoalBag + kBagSlots))) {
      Next(fault) << "tank " << slot << " goal " << goal;
    }
  }
  if (players > 1) Next(fault) << players << " player tanks";
  for (int slot = 0; slot < kBagSlots; ++slot) {
    const float* b = Record(game->f_bags, slot);
    const float owner = b[kBagOwner];
    if (owner == 0) continue;
    if (!(owner == kScatterOwner || (owner >= 1 && owner < kTankSlots && owner == std::floor(owner)))) {
      Next(fault) << "bag " << slot << " owner " << owner;
    }
    const float out = b[kBagSpeed] < 1 ? kFieldMargin - kRestingSlack : kFieldMargin - kMostAHitCanPushOut;
    if (b[kBagX] < out || b[kBagX] > W - out || b[kBagY] < out || b[kBagY] > H - out || !std::isfinite(b[kBagHeading])) {
      Next(fault) << "bag " << slot << " at " << b[kBagX] << "," << b[kBagY] << " speed " << b[kBagSpeed];
    }
    if (b[kBagSpeed] > kThrowSpeed) Next(fault) << "bag " << slot << " speed " << b[kBagSpeed];
  }
  // The tails past the last slot are never written.
  for (int i = kSlotFloats * kTankSlots; i < game->f_tanks.Length(); ++i) {
    if (game->f_tanks[i] != 0 || game->f_tankState[i] != 0) Next(fault) << "tank table tail " << i;
  }
  for (int i = kSlotFloats * kBagSlots; i < game->f_bags.Length(); ++i) {
    if (game->f_bags[i] != 0) Next(fault) << "bag table tail " << i;
  }
  return fault.str();
}
