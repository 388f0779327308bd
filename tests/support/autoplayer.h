// AutoPlayer: a small bot that plays the game through a PlayerPort (the in-process
// GameDriver, or the soak's real host loop) as a person plausibly would: on the title
// menu it presses fire to start; in play it turns toward the nearest live enemy, drives to a fighting distance,
// throws when its turret points at the enemy, goes after resting bags when it has
// none, and now and then clicks somewhere to drive there or drags from its tank to aim
// and releases to throw. Its own random numbers come from its seed, so a run is
// repeatable and the game's generator is left alone.
//
// Call Step() once before each update. The bot never presses the back key
// unless `mayPause` is set.
#pragma once
#include <cstdint>
#include <set>

#include "support/player_port.h"

class AutoPlayer {
 public:
  AutoPlayer(PlayerPort& port, uint32_t seed) : port_(port), seed_(seed) {}

  void Step();
  // Lets go of every key, the pointer button and any gesture, so that another hand
  // (a script working the pause menu) can take over the controls.
  void ReleaseAll();

  bool mayPause = false;
  // What it did, for tests that want to know the bot really played.
  int throwsPressed = 0, clicks = 0, aims = 0;

 private:
  enum class Gesture { kNone, kMove, kAim };

  uint32_t Next();              // 0 .. 2^32 - 1
  bool Chance(int oneIn);       // true about once in `oneIn` calls
  int Between(int lo, int hi);  // lo..hi inclusive

  void Hold(int key, bool down);      // presses or releases, only on a change
  void Pointer(float x, float y);     // logical pixels to window pixels
  void MenuStep();
  void PlayStep();
  void GestureStep();

  PlayerPort& port_;
  uint32_t seed_;
  std::set<int> held_;
  Gesture gesture_ = Gesture::kNone;
  int gestureLeft_ = 0;      // updates until the gesture ends
  float aimX_ = 0, aimY_ = 0;
  bool mouseDown_ = false;
  int fireCooldown_ = 0;
};
