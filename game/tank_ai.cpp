// The computer players: each landed, live computer tank throws along its turret when it
// points near the player, hunts resting bags, chases the player now and then, and
// steers its body by where its (trailing) turret points. All chance comes from m_Rand.
#include <cmath>
#include <cstdlib>

#include "game/app.h"
#include "game/play_numbers.h"

using namespace play;

namespace {

constexpr int kThrowOdds = 240, kThrowBelow = 3;   // m_Rand(0, 240) <= 3: about 1 in 60
constexpr int kThrowCone = 31;                     // degrees between turret and player
constexpr int kBagOdds = 120, kBagBelow = 1;       // per resting bag and update
constexpr int kChaseOdds = 80, kChaseBelow = 1;    // about 1 in 40
constexpr float kDriveSlackX = 8, kDriveSlackY = 9;  // keeps driving beyond these
constexpr int kSteerSlack = 6;  // degrees the turret may miss the target by

}  // namespace

void rt_ZAP_MyApp::m_ComputerPlayer(int slot) {
  float* tank = Record(f_tanks, slot);
  float* state = Record(f_tankState, slot);

  // 1. Where the player is, seen from the turret.
  const int p = m_DirectionFrom(slot, f_playerX, f_playerY);
  const int w = g_WhichWayDoIGo(tank[kTankTurret], static_cast<float>(p), kSteerLo, kSteerHi);

  // 2. Throw along the turret now and then when it points near the player.
  if (m_Rand(0, kThrowOdds) <= kThrowBelow && tank[kTankBags] > 0 && std::abs(w) <= kThrowCone) {
    tank[kTankBags] -= 1;
    m_Shoot(slot, tank[kTankX], tank[kTankY], tank[kTankTurret]);
  }

  // 3. Bag hunt: a draw for every resting bag, even after one was chosen.
  for (int k = 0; k < kBagSlots; ++k) {
    const float* bag = Record(f_bags, k);
    if (bag[kBagOwner] <= 0 || bag[kBagSpeed] >= 1) continue;
    if (m_Rand(0, kBagOdds) <= kBagBelow && state[kStateGoal] < kGoalBag) {
      tank[kTankTargetX] = bag[kBagX];
      tank[kTankTargetY] = bag[kBagY];
      state[kStateGoal] = static_cast<float>(kGoalBag + k);
    }
  }

  // 4. The bag it was after has been picked up.
  if (state[kStateGoal] >= kGoalBag && Record(f_bags, static_cast<int>(state[kStateGoal]) - kGoalBag)[kBagOwner] < 1) {
    state[kStateGoal] = kGoalNone;
  }

  // 5. Drive toward the target.
  const float tx = tank[kTankTargetX], ty = tank[kTankTargetY];
  if ((std::fabs(tank[kTankX] - tx) > kDriveSlackX || std::fabs(tank[kTankY] - ty) > kDriveSlackY) && tx > kNoTarget) {
    m_StepTank(slot, kForward);
  }

  // 6. Arrived: no target, the goal stays.
  if (std::fabs(tank[kTankX] - tank[kTankTargetX]) < kComputerArrivedWithin &&
      std::fabs(tank[kTankY] - tank[kTankTargetY]) < kComputerArrivedWithin) {
    tank[kTankTargetX] = kNoTarget;
  }

  // 7. Chase the player now and then, unless after a bag.
  if (m_Rand(0, kChaseOdds) <= kChaseBelow && state[kStateGoal] < kGoalBag) {
    tank[kTankTargetX] = f_playerX;
    tank[kTankTargetY] = f_playerY;
    state[kStateGoal] = kGoalPlayer;
  }

  // 8. Steer the body by where the turret points.
  const int t = m_DirectionFrom(slot, tank[kTankTargetX], tank[kTankTargetY]);
  const int w2 = g_WhichWayDoIGo(tank[kTankTurret], static_cast<float>(t), kSteerLo, kSteerHi);
  if (std::abs(w2) > kSteerSlack) tank[kTankHeading] += w2 < 0 ? -kTurnStep : kTurnStep;
}
