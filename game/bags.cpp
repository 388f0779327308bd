// Bags, the game's projectiles and ammunition: throwing one into the highest free bag
// slot, and the bag pass of every update (flight, bounces off the screen edges, hits on
// tanks other than the thrower, slowing to rest, pickup by the lowest tank slot in
// reach, drawing).
#include <cmath>

#include "framework/random.h"
#include "game/app.h"
#include "game/globals.h"
#include "game/headings.h"
#include "game/play_numbers.h"

using namespace play;

namespace {

constexpr float kFlightDivisor = 3;  // a bag moves speed / 3 pixels per update
constexpr float kBounceLength = 8;   // length of the vector the bounce is mirrored on
constexpr float kHitReach = 16;      // on both axes
constexpr float kPickupReach = 24;   // on both axes
constexpr float kSpeedAfterHit = 0.75f;
constexpr int kHitTurnMin = 160, kHitTurnMax = 200;
constexpr float kSpinGain = 0.25f;
constexpr float kAtRest = 1;  // speed below this: the bag can be picked up

// A random rate of 0.8..1.2 for the throw and pickup sounds; one draw.
float RandomRate() { return 0.8f + 0.4f * rt_random_Rnd(); }

}  // namespace

int rt_ZAP_MyApp::m_Shoot(int owner, float x, float y, float heading) {
  m_PlaySFX(kSoundThrow, RandomRate(), 1.0f, 0);
  int slot = kBagSlots - 1;
  while (slot >= 0 && Record(f_bags, slot)[kBagOwner] != 0) --slot;
  if (slot < 0) return 0;  // every slot in use: the throw is lost
  float* bag = Record(f_bags, slot);
  bag[kBagOwner] = static_cast<float>(owner);
  bag[kBagX] = x;
  bag[kBagY] = y;
  bag[kBagHeading] = heading;
  bag[kBagSpeed] = kThrowSpeed;
  bag[kBagSpin] = 360 * rt_random_Rnd();
  bag[kBagSpinRate] = 8 * rt_random_Rnd() - 4;
  return 0;
}

void rt_ZAP_MyApp::m_BagPass() {
  for (int k = 0; k < kBagSlots; ++k) {
    float* bag = Record(f_bags, k);
    if (bag[kBagOwner] <= 0) continue;
    if (bag[kBagSpeed] > 0) m_MoveBag(k);
    if (bag[kBagSpeed] < kAtRest) m_PickUpBag(k);
    // Drawn also in the update it was picked up in.
    m_SetRot(bag[kBagSpin]);
    m_DrawImg(kImageBags, bag[kBagX], bag[kBagY], kBagFrame);
  }
}

void rt_ZAP_MyApp::m_MoveBag(int k) {
  const float W = rt_ZAP_jscrw, H = rt_ZAP_jscrh;
  float* bag = Record(f_bags, k);

  // Move.
  bag[kBagX] += SinDeg(bag[kBagHeading]) * bag[kBagSpeed] / kFlightDivisor;
  bag[kBagY] -= CosDeg(bag[kBagHeading]) * bag[kBagSpeed] / kFlightDivisor;

  // Bounce off each edge in turn, each test seeing the last one's result, so a corner
  // bounces twice. The heading's vector gets the sign that points away from the edge
  // on one axis (+1 or -1; 0 leaves the axis alone).
  auto bounce = [&](float awayX, float awayY) {
    float vx = kBounceLength * SinDeg(bag[kBagHeading]);
    float vy = -kBounceLength * CosDeg(bag[kBagHeading]);
    if (awayX != 0) vx = awayX * std::fabs(vx);
    if (awayY != 0) vy = awayY * std::fabs(vy);
    bag[kBagHeading] = Atan2Deg(vx, -vy);
    m_PlaySFX(kSoundBounce, 0.5f, 1.0f, 0);
  };
  if (bag[kBagX] < kFieldMargin) {
    bag[kBagX] = kFieldMargin;
    bounce(+1, 0);
  }
  if (bag[kBagX] > W - kFieldMargin) {
    bag[kBagX] = W - kFieldMargin;
    bounce(-1, 0);
  }
  if (bag[kBagY] < kFieldMargin) {
    bag[kBagY] = kFieldMargin;
    bounce(0, +1);
  }
  if (bag[kBagY] > H - kFieldMargin) {
    bag[kBagY] = H - kFieldMargin;
    bounce(0, -1);
  }

  // Hits: every tank but the thrower, each after the previous hit's jump. A bag from a
  // wreck hits no one.
  const int owner = static_cast<int>(bag[kBagOwner]);
  for (int m = 0; m < kTankSlots; ++m) {
    float* tank = Record(f_tanks, m);
    if (tank[kTankKind] <= kKindFree || owner == m || owner == kScatterOwner) continue;
    if (std::fabs(bag[kBagX] - tank[kTankX]) >= kHitReach || std::fabs(bag[kBagY] - tank[kTankY]) >= kHitReach) continue;
    tank[kTankHealth] -= 1;
    tank[kTankTargetX] = kNoTarget;
    tank[kTankTargetY] = 0;  // for a wreck: its explosion starts again
    Record(f_tankState, m)[kStateGoal] = kGoalNone;
    m_PlaySFX(kSoundBounce, 1.0f, 1.0f, 0);
    m_ScoreHit(owner, tank[kTankHealth]);
    // Turn about and jump a full speed step away.
    bag[kBagHeading] += static_cast<float>(m_Rand(kHitTurnMin, kHitTurnMax));
    bag[kBagX] += SinDeg(bag[kBagHeading]) * bag[kBagSpeed];
    bag[kBagY] -= CosDeg(bag[kBagHeading]) * bag[kBagSpeed];
    bag[kBagSpeed] *= kSpeedAfterHit;
  }

  // Spin, then slow down.
  bag[kBagSpin] += bag[kBagSpeed] * kSpinGain * bag[kBagSpinRate];
  bag[kBagSpeed] -= 0.8f + 0.4f * rt_random_Rnd();
}

void rt_ZAP_MyApp::m_PickUpBag(int k) {
  float* bag = Record(f_bags, k);
  // The lowest tank slot in reach with room takes it; wrecks too.
  for (int m = 0; m < kTankSlots; ++m) {
    float* tank = Record(f_tanks, m);
    if (tank[kTankKind] <= kKindFree) continue;
    if (std::fabs(bag[kBagX] - tank[kTankX]) < kPickupReach && std::fabs(bag[kBagY] - tank[kTankY]) < kPickupReach &&
        tank[kTankBags] < kMaxBags) {
      tank[kTankBags] += 1;
      m_PlaySFX(kSoundPickup, RandomRate(), 1.0f, 0);
      bag[kBagOwner] = 0;
      return;
    }
  }
}
