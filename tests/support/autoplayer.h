// AutoPlayer: a small bot that plays the game through the real input path of a
// GameDriver, as a person plausibly would: on the title menu it presses fire to start;
// in play it turns toward the nearest live enemy, drives to a fighting distance,
// throws when its turret points at the enemy, goes after resting bags when it has
// none, and now and then clicks somewhere to drive there or drags from its tank to aim
// and releases to throw. Its own random numbers come from its seed, so a run is
// repeatable and the game's generator is left alone.
//
// Call Step() once before each driver update. The bot never presses the back key
// unless `mayPause` is set.
#pragma once
#include <cstdint>
#include <set>

#include "support/game_driver.h"

class AutoPlayer {
 public:
  AutoPlayer(GameDriver& driver, uint32_t seed) : driver_(driver), seed_(seed) {}

  void Step();

  bool mayPause = false;
  // What it did, for tests that want to know the bot really played.
  int throwsPressed = 0, clicks = 0, aims = 0;

 private:
  enum class Gesture { kNone, kMove, kAim };

  uint32_t Next();              // 0 .. 2^32 - 1
  bool Chance(int oneIn);       // true about once in `oneIn` calls
  int Between(int lo, int hi);  // lo..hi inclusive

  void Hold(int key, bool down);      // presses or releases, only on a change
  void ReleaseAll();
  void Pointer(float x, float y);     // logical pixels to window pixels
  void MenuStep();
  void PlayStep();
  void GestureStep();

  GameDriver& driver_;
  uint32_t seed_;
  std::set<int> held_;
  Gesture gesture_ = Gesture::kNone;
  int gestureLeft_ = 0;      // updates until the gesture ends
  float aimX_ = 0, aimY_ = 0;
  bool mouseDown_ = false;
  int fireCooldown_ = 0;
};
