// SoakDirector: what happens in a soak, decided after each update. Mostly the
// automatic player plays; around it the director acts as a restless user: it opens
// the pause menu now and then and leaves it with the back key, quits each game from
// the pause menu once it has run its planned length (unless the game was lost first),
// lets the player stand still for a while so that games are also lost, resizes the
// window through a fixed cycle of sizes, and iconifies and restores it. The first
// game is not quit before every size and an iconify have been seen. All of it comes from
// one seed, so a run can be repeated.
//
// Each key script is checked: a pause menu that does not close, a quit that does not
// end the game or an iconify the window manager never delivers fails the soak.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "soak/soak_hand.h"
#include "soak/soak_window.h"
#include "support/autoplayer.h"

// Intervals in updates; Scaled() gives a plan for a game hour compressed by `scale`
// (1 = the real pace, 0.25 four times as busy, for short runs).
struct SoakPlan {
  int resizeEvery, iconifyEvery, pauseEvery, standStillEvery, standStillFor;
  int shortestGame, longestGame, firstGameAtLeast;
  static SoakPlan Scaled(double scale);
};

struct SoakCounts {
  int gamesStarted = 0, gamesEnded = 0, quits = 0, lost = 0;
  int pausesEntered = 0, pausesLeft = 0, resizes = 0, iconifies = 0;
};

class SoakDirector {
 public:
  SoakDirector(SoakWindow& window, rt_ZAP_MyApp* game, const SoakPlan& plan, uint32_t seed);

  // After update number `update` (1-based): checks the last script, then decides
  // the inputs and window actions for the next one. Failures stop the window.
  void Step(long update);
  void Suspended() { suspended_ = true; }
  void Resumed();

  const SoakCounts& counts() const { return counts_; }
  // Every window size and an iconify have been seen.
  bool WarmedUp() const;
  const AutoPlayer& player() const { return bot_; }

 private:
  enum class Expect { kNothing, kUnpaused, kGameEnded };
  struct KeyStep {
    int key;
    bool down;
    int holdFor;  // updates until the next step
  };

  uint32_t Next();
  int Around(int interval);  // interval +-50 %
  void Track(long update);
  bool WindowWork(long update);  // true when it resized or iconified
  void StartScript(const std::vector<KeyStep>& steps, Expect expect);
  void RunScript();
  void CheckScript();
  std::string PauseState() const;  // for failure messages
  void Fail(const std::string& why);

  SoakWindow& window_;
  rt_ZAP_MyApp* game_;
  SoakPlan plan_;
  uint32_t seed_;
  SoakHand hand_;
  AutoPlayer bot_;
  SoakCounts counts_;

  long update_ = 0;
  bool wasInGame_ = false, wasPaused_ = false, gameWasOver_ = false, quitting_ = false;
  long gameStart_ = 0, gameLength_ = 0;
  long nextResize_, nextIconify_, nextPause_, nextStandStill_, standStillUntil_ = 0;
  int sizeIndex_ = 0;
  long iconifyAskedAt_ = -1;
  long settleUntil_ = 0;
  bool suspended_ = false;

  std::vector<KeyStep> script_;
  size_t scriptAt_ = 0;
  int scriptWait_ = 0;
  Expect expect_ = Expect::kNothing;
};
