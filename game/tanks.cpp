// How tanks move, turn and aim: the steering function every tank uses, a step along
// the heading, the player's keys, the pointer gestures (press away from the tank to
// drive there, press on it and drag to aim, release to throw) and the turret.
#include <cmath>

#include "game/app.h"
#include "game/headings.h"
#include "game/play_numbers.h"

using namespace play;

namespace {

constexpr float kGestureReach = 32;  // a press closer than this on both axes is on the tank
constexpr float kTurretSlack = 2;     // the turret follows the body beyond this many degrees
constexpr float kTurretFollow = 10;   // the turret turns a tenth of the way per update
constexpr float kTurretAim = 0.25f;    // of the turn toward the aim point, per update
constexpr int kFireLatch = 2;  // f_keyLatch after a throw with the fire key
constexpr int kAimGesture = 2, kMoveGesture = -1;  // f_pointerLatch

}  // namespace

// Single precision throughout; the odd constants 179 and 359 give -179 for a target
// right behind and 0 for a difference just under a full turn.
int rt_ZAP_MyApp::g_WhichWayDoIGo(float current, float target, int lo, int hi) {
  const float range = static_cast<float>(hi - lo + 1);
  float a = std::fmod(current, range);
  if (a < 0) a += range;
  float b = std::fmod(target, range);
  if (b < 0) b += range;
  float d = std::fmod(b - a, range);
  if (d < 0) d += range;
  const float half = static_cast<float>(lo + (hi - lo) / 2);
  if (d + static_cast<float>(lo) > half) return static_cast<int>(d + static_cast<float>(lo) - static_cast<float>(hi - lo));
  return static_cast<int>(d + static_cast<float>(lo));
}

void rt_ZAP_MyApp::m_StepTank(int slot, float distance) {
  float* tank = Record(f_tanks, slot);
  tank[kTankX] += distance * SinDeg(tank[kTankHeading]);
  tank[kTankY] -= distance * CosDeg(tank[kTankHeading]);
  tank[kTankTread] += 1;
}

int rt_ZAP_MyApp::m_DirectionFrom(int slot, float x, float y) {
  const float* tank = Record(f_tanks, slot);
  return static_cast<int>(Atan2Deg(x - tank[kTankX], tank[kTankY] - y));
}

void rt_ZAP_MyApp::m_PointerGestures() {
  // A fresh press on the pause button belongs to the button (m_InGame runs after
  // this step and only takes a press nothing else has claimed).
  if (f_pointerLatch == 0 && m_OnPauseButton()) return;
  const float dx = std::fabs(static_cast<float>(f_mouseX) - f_playerX);
  const float dy = std::fabs(static_cast<float>(f_mouseY) - f_playerY);
  // Away from the tank: the press drags the move target along.
  if ((dx > kGestureReach || dy > kGestureReach) && f_pointerLatch <= 0) {
    f_moveTargetX = static_cast<float>(f_mouseX);
    f_moveTargetY = static_cast<float>(f_mouseY);
    f_pointerLatch = kMoveGesture;
  }
  // On the tank: the press aims.
  if (dx < kGestureReach && dy < kGestureReach && f_pointerLatch == 0) f_pointerLatch = kAimGesture;
}

void rt_ZAP_MyApp::m_AimDrag() {
  if (f_pointerDown <= 0 || f_pointerLatch != kAimGesture) return;
  const float mx = static_cast<float>(f_mouseX), my = static_cast<float>(f_mouseY);
  if (std::fabs(mx - f_playerX) > kGestureReach || std::fabs(my - f_playerY) > kGestureReach) {
    m_ResetDraw();
    m_Line(mx, my, f_playerX, f_playerY);
    f_aimX = mx;
    f_aimY = my;
  }
}

void rt_ZAP_MyApp::m_PlayerControls(int slot) {
  float* tank = Record(f_tanks, slot);
  // Each key acts on its own; any steering key ends driving to the move target.
  if (m_PlayKey(kPlayKeyUp)) {
    m_StepTank(slot, kForward);
    f_moveTargetX = kNoTarget;
  }
  if (m_PlayKey(kPlayKeyDown)) {
    m_StepTank(slot, kBackward);
    f_moveTargetX = kNoTarget;
  }
  if (m_PlayKey(kPlayKeyLeft)) {
    tank[kTankHeading] -= kTurnStep;
    f_moveTargetX = kNoTarget;
  }
  if (m_PlayKey(kPlayKeyRight)) {
    tank[kTankHeading] += kTurnStep;
    f_moveTargetX = kNoTarget;
  }
  if (m_PlayKey(kPlayKeyFire) && f_keyLatch == 0 && tank[kTankBags] > 0) {
    tank[kTankBags] -= 1;
    m_Shoot(slot, tank[kTankX], tank[kTankY], tank[kTankTurret]);
    f_keyLatch = kFireLatch;
  }
  // Driving to the move target; no dead zone but d = 3, so the tank weaves a little.
  if (f_moveTargetX > kNoTarget) {
    m_StepTank(slot, kForward);
    const int t = m_DirectionFrom(slot, f_moveTargetX, f_moveTargetY);
    const int d = g_WhichWayDoIGo(tank[kTankHeading], static_cast<float>(t), kSteerLo, kSteerHi);
    if (d <= 2) {
      tank[kTankHeading] -= kTurnStep;
    } else if (d != 3) {
      tank[kTankHeading] += kTurnStep;
    }
    if (std::fabs(tank[kTankX] - f_moveTargetX) < kPlayerArrivedWithin && std::fabs(tank[kTankY] - f_moveTargetY) < kPlayerArrivedWithin) {
      f_moveTargetX = kNoTarget;
    }
  }
}

void rt_ZAP_MyApp::m_Turret(int slot) {
  float* tank = Record(f_tanks, slot);
  const bool player = tank[kTankKind] == kKindPlayer;
  // The turret trails the body, unless the player is aiming.
  if (std::fabs(tank[kTankTurret] - tank[kTankHeading]) > kTurretSlack && (!player || f_aimX == kNoTarget)) {
    tank[kTankTurret] += static_cast<float>(g_WhichWayDoIGo(tank[kTankTurret], tank[kTankHeading], kSteerLo, kSteerHi)) / kTurretFollow;
  }
  if (player && f_aimX > kNoTarget) {
    const int a = m_DirectionFrom(slot, f_aimX, f_aimY);
    tank[kTankTurret] += kTurretAim * static_cast<float>(g_WhichWayDoIGo(tank[kTankTurret], static_cast<float>(a), kSteerLo, kSteerHi));
    // Released: throw exactly toward the aim point, whatever the turret shows.
    if (f_pointerLatch == 0 && tank[kTankBags] > 0) {
      m_Shoot(slot, tank[kTankX], tank[kTankY], static_cast<float>(a));
      tank[kTankBags] -= 1;
    }
  }
}
