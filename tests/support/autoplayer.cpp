// AutoPlayer: keys and pointer for a plausible player, decided from the game's state.
#include "support/autoplayer.h"

#include <cmath>
#include <cstdlib>

#include "devices/input.h"
#include "game/app.h"
#include "game/globals.h"
#include "game/headings.h"
#include "game/play_numbers.h"

using namespace play;

namespace {

// Program key codes of the keys the bot uses.

constexpr float kFightFar = 150, kFightNear = 60;  // keeps the enemy between these
constexpr int kAimedWithin = 12;                    // degrees off the turret to throw
constexpr int kTurnSlack = 6;

struct Seen {
  int slot = -1;
  float distance = 1e9f;
};

float Distance(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1); }

}  // namespace

uint32_t AutoPlayer::Next() {
  seed_ = seed_ * 1103515245u + 12345u;
  return seed_ ^ (seed_ >> 16);
}

bool AutoPlayer::Chance(int oneIn) { return Next() % static_cast<uint32_t>(oneIn) == 0; }

int AutoPlayer::Between(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }

void AutoPlayer::Hold(int key, bool down) {
  const bool held = held_.count(key) != 0;
  if (down && !held) {
    port_.KeyDown(key);
    held_.insert(key);
  } else if (!down && held) {
    port_.KeyUp(key);
    held_.erase(key);
  }
}

void AutoPlayer::ReleaseAll() {
  for (int key : std::set<int>(held_)) Hold(key, false);
  if (mouseDown_) port_.MouseUp();
  mouseDown_ = false;
  gesture_ = Gesture::kNone;
}

void AutoPlayer::Pointer(float x, float y) {
  const float scale = port_.Game()->f_scaleX > 0 ? port_.Game()->f_scaleX : 1.0f;
  port_.MouseMove(static_cast<int>(x * scale), static_cast<int>(y * scale));
}

void AutoPlayer::Step() {
  rt_ZAP_MyApp* game = port_.Game();
  if (game->f_loadStep > 0) return;
  if (game->f_mode == kModeMenu) {
    MenuStep();
  } else if (game->f_mode == kModePlaying) {
    PlayStep();
  } else {
    ReleaseAll();
  }
}

// Taps fire now and then; the menu starts a game on it.
void AutoPlayer::MenuStep() {
  if (held_.count(kKeySpace)) {
    Hold(kKeySpace, false);
  } else if (Chance(30)) {
    Hold(kKeySpace, true);
  }
}

void AutoPlayer::PlayStep() {
  rt_ZAP_MyApp* game = port_.Game();
  if (mayPause && game->f_paused == 0 && Chance(5000)) {
    Hold(kKeyEscape, true);
    return;
  }
  Hold(kKeyEscape, false);

  // The player's tank, landed and alive; else hands off.
  int me = -1;
  for (int slot = 0; slot < kTankSlots; ++slot) {
    if (Record(game->f_tanks, slot)[kTankKind] == kKindPlayer) me = slot;
  }
  if (me < 0 || game->f_gameOver || game->f_paused || Record(game->f_tankState, me)[kStateDropIn] > 0) {
    ReleaseAll();
    return;
  }
  const float* tank = Record(game->f_tanks, me);
  const float x = tank[kTankX], y = tank[kTankY];

  if (gesture_ != Gesture::kNone) {
    GestureStep();
    return;
  }

  // What is around: the nearest live enemy and the nearest resting bag.
  Seen enemy, bag;
  for (int slot = 0; slot < kTankSlots; ++slot) {
    const float* other = Record(game->f_tanks, slot);
    if (other[kTankKind] <= kKindPlayer || other[kTankHealth] < 1) continue;
    const float d = Distance(x, y, other[kTankX], other[kTankY]);
    if (d < enemy.distance) enemy = {slot, d};
  }
  for (int slot = 0; slot < kBagSlots; ++slot) {
    const float* b = Record(game->f_bags, slot);
    if (b[kBagOwner] <= 0 || b[kBagSpeed] >= 1) continue;
    const float d = Distance(x, y, b[kBagX], b[kBagY]);
    if (d < bag.distance) bag = {slot, d};
  }

  // Now and then a pointer gesture instead of keys.
  if (Chance(400)) {
    gesture_ = Gesture::kMove;
    gestureLeft_ = Between(10, 60);
    aimX_ = static_cast<float>(Between(0, static_cast<int>(rt_ZAP_jscrw) - 1));
    aimY_ = static_cast<float>(Between(0, static_cast<int>(rt_ZAP_jscrh) - 1));
    ++clicks;
    GestureStep();
    return;
  }
  if (enemy.slot >= 0 && tank[kTankBags] > 0 && Chance(300)) {
    gesture_ = Gesture::kAim;
    gestureLeft_ = Between(8, 30);
    const float* target = Record(game->f_tanks, enemy.slot);
    aimX_ = target[kTankX];
    aimY_ = target[kTankY];
    ++aims;
    GestureStep();
    return;
  }

  // Keys: out of bags, fetch one; otherwise fight the nearest enemy.
  float goalX = x, goalY = y;
  bool fight = false;
  if (tank[kTankBags] < 1 && bag.slot >= 0) {
    goalX = Record(game->f_bags, bag.slot)[kBagX];
    goalY = Record(game->f_bags, bag.slot)[kBagY];
  } else if (enemy.slot >= 0) {
    goalX = Record(game->f_tanks, enemy.slot)[kTankX];
    goalY = Record(game->f_tanks, enemy.slot)[kTankY];
    fight = true;
  }
  const float distance = Distance(x, y, goalX, goalY);
  const float toGoal = Atan2Deg(goalX - x, y - goalY);
  const int turn = rt_ZAP_MyApp::g_WhichWayDoIGo(tank[kTankHeading], toGoal, 0, 359);
  const bool haveGoal = distance > 1;
  Hold(kKeyLeft, haveGoal && turn < -kTurnSlack);
  Hold(kKeyRight, haveGoal && turn > kTurnSlack);
  Hold(kKeyUp, haveGoal && (fight ? distance > kFightFar : distance > 4));
  Hold(kKeyDown, fight && distance < kFightNear);

  // Throw when the turret points at the enemy; release fire in between.
  if (fireCooldown_ > 0) --fireCooldown_;
  const int off = rt_ZAP_MyApp::g_WhichWayDoIGo(tank[kTankTurret], toGoal, 0, 359);
  const bool throwNow = fight && tank[kTankBags] > 0 && std::abs(off) <= kAimedWithin && fireCooldown_ == 0;
  if (held_.count(kKeySpace)) {
    Hold(kKeySpace, false);
  } else if (throwNow || Chance(200)) {
    Hold(kKeySpace, true);
    fireCooldown_ = Between(20, 90);
    ++throwsPressed;
  }
}

// A move gesture holds the button on a point; an aim gesture presses on the tank,
// drags toward the enemy and lets go.
void AutoPlayer::GestureStep() {
  rt_ZAP_MyApp* game = port_.Game();
  for (int key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown, kKeySpace}) Hold(key, false);
  if (gestureLeft_-- <= 0) {
    if (mouseDown_) port_.MouseUp();
    mouseDown_ = false;
    gesture_ = Gesture::kNone;
    return;
  }
  if (gesture_ == Gesture::kMove) {
    Pointer(aimX_, aimY_);
  } else if (!mouseDown_) {
    Pointer(game->f_playerX + static_cast<float>(Between(-8, 8)), game->f_playerY + static_cast<float>(Between(-8, 8)));
  } else {
    Pointer(aimX_, aimY_);
  }
  if (!mouseDown_) {
    port_.MouseDown();
    mouseDown_ = true;
  }
}
