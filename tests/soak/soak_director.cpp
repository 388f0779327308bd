// SoakDirector: the player, the pause-menu scripts and the window-manager user.
#include "soak/soak_director.h"

#include "devices/input.h"
#include "game/app.h"

namespace {


constexpr int kTap = 3;            // updates a scripted key is held
constexpr int kLetGo = 3;          // updates after a release before the next key
constexpr int kPanelSlidesIn = 40;  // updates for the pause panel to open
constexpr int kPanelSlidesOut = 30;
// An iconify the window manager has not delivered within this many updates failed.
constexpr int kIconifyGraceUpdates = 600;
constexpr double kIconifiedSeconds = 0.3;
constexpr int kWindowSettleUpdates = 30;

struct Size {
  int width, height;
};
// Landscape and portrait, smaller and larger than the start size, and back.
constexpr Size kSizes[] = {{800, 600}, {480, 640}, {1024, 768}, {640, 480}};
constexpr int kSizeCount = sizeof kSizes / sizeof kSizes[0];

constexpr int kUpdatesPerGameMinute = 3600;

int Scale(double scale, double updates) { return static_cast<int>(scale * updates); }

}  // namespace

SoakPlan SoakPlan::Scaled(double scale) {
  SoakPlan plan;
  plan.resizeEvery = Scale(scale, 0.75 * kUpdatesPerGameMinute);
  plan.iconifyEvery = Scale(scale, 2.5 * kUpdatesPerGameMinute);
  plan.pauseEvery = Scale(scale, kUpdatesPerGameMinute / 3.0);
  plan.standStillEvery = Scale(scale, kUpdatesPerGameMinute);
  plan.standStillFor = Scale(scale, kUpdatesPerGameMinute / 6.0);
  plan.shortestGame = Scale(scale, kUpdatesPerGameMinute);
  plan.longestGame = Scale(scale, 4 * kUpdatesPerGameMinute);
  plan.firstGameAtLeast = plan.resizeEvery * kSizeCount;
  return plan;
}

SoakDirector::SoakDirector(SoakWindow& window, rt_ZAP_MyApp* game, const SoakPlan& plan, uint32_t seed)
    : window_(window), game_(game), plan_(plan), seed_(seed), hand_(window, game), bot_(hand_, seed ^ 0x5eed) {
  nextResize_ = Around(plan_.resizeEvery);
  nextIconify_ = Around(plan_.iconifyEvery);
  nextPause_ = Around(plan_.pauseEvery);
  nextStandStill_ = Around(plan_.standStillEvery);
}

uint32_t SoakDirector::Next() {
  seed_ = seed_ * 1664525u + 1013904223u;
  return seed_ >> 8;
}

int SoakDirector::Around(int interval) {
  const int half = interval / 2;
  return half + static_cast<int>(Next() % static_cast<uint32_t>(interval + 1));
}

void SoakDirector::Fail(const std::string& why) { window_.Stop(why + " (after update " + std::to_string(update_) + ")"); }

bool SoakDirector::WarmedUp() const { return counts_.resizes >= kSizeCount && counts_.iconifies >= 1; }

// Coming back opens the pause menu again, which undoes any script that was running.
void SoakDirector::Resumed() {
  suspended_ = false;
  script_.clear();
  ++counts_.iconifies;
  iconifyAskedAt_ = -1;
  window_.Resumed();
}

// Games started and ended, how they ended, and pause menu visits, from the game's state.
void SoakDirector::Track(long update) {
  const bool inGame = ZapInGame(game_->f_mode);
  if (inGame && !wasInGame_) {
    ++counts_.gamesStarted;
    gameStart_ = update;
    gameLength_ = counts_.gamesStarted == 1 ? plan_.firstGameAtLeast : plan_.shortestGame + Next() % (plan_.longestGame - plan_.shortestGame + 1);
    quitting_ = false;
  }
  const bool over = game_->f_mode == kModePlaying && game_->f_gameOver != 0;
  if (over && !gameWasOver_) ++(quitting_ ? counts_.quits : counts_.lost);
  if (!inGame && wasInGame_) ++counts_.gamesEnded;
  const bool paused = inGame && game_->f_paused != 0;
  if (paused && !wasPaused_) ++counts_.pausesEntered;
  if (!paused && wasPaused_) ++counts_.pausesLeft;
  wasInGame_ = inGame;
  wasPaused_ = paused;
  gameWasOver_ = over;
}

bool SoakDirector::WindowWork(long update) {
  if (window_.IconifyPending()) {
    if (!suspended_ && update - iconifyAskedAt_ > kIconifyGraceUpdates) {
      Fail("the window was not iconified: is a window manager running?");
    }
    return false;
  }
  // A resize reloads the assets, and no keys are read while they load; an iconify
  // reopens the pause menu. Either would undo a script, so neither starts during one.
  if (!script_.empty()) return false;
  if (update >= nextResize_) {
    const Size& size = kSizes[sizeIndex_++ % kSizeCount];
    window_.Resize(size.width, size.height);
    ++counts_.resizes;
    nextResize_ = update + Around(plan_.resizeEvery);
    return true;
  }
  if (update >= nextIconify_) {
    window_.IconifyFor(kIconifiedSeconds);
    iconifyAskedAt_ = update;
    nextIconify_ = update + Around(plan_.iconifyEvery);
    return true;
  }
  return false;
}

void SoakDirector::StartScript(const std::vector<KeyStep>& steps, Expect expect) {
  bot_.ReleaseAll();
  script_ = steps;
  scriptAt_ = 0;
  scriptWait_ = 0;
  expect_ = expect;
}

// Keys are not read while assets load, and a resize starts a load whenever the window
// manager gets round to it; a script caught by one lets go of its keys and is dropped
// unjudged. The next step starts whatever the game's state then calls for.
void SoakDirector::RunScript() {
  if (game_->f_loadStep > 0) {
    for (const KeyStep& step : script_) window_.QueueKey(step.key, false);
    script_.clear();
    return;
  }
  if (scriptWait_ > 0) {
    --scriptWait_;
    return;
  }
  if (scriptAt_ == script_.size()) {
    CheckScript();
    script_.clear();
    return;
  }
  const KeyStep& step = script_[scriptAt_++];
  window_.QueueKey(step.key, step.down);
  scriptWait_ = step.holdFor - 1;
}

std::string SoakDirector::PauseState() const {
  return "paused " + std::to_string(game_->f_paused) + ", panel at " + std::to_string(game_->f_pauseOffset) +
         " moving " + std::to_string(game_->f_pauseDir) + ", choice " + std::to_string(game_->f_pauseChoice) +
         ", key latch " + std::to_string(game_->f_keyLatch) + ", loading step " + std::to_string(game_->f_loadStep);
}

// A game that ended some other way meanwhile (lost under the panel) proves nothing
// either way, so only a game still on is judged.
void SoakDirector::CheckScript() {
  const bool inGame = game_->f_mode == kModePlaying && game_->f_gameOver == 0;
  if (expect_ == Expect::kUnpaused && inGame && game_->f_paused != 0) {
    Fail("the back key did not close the pause menu (" + PauseState() + ")");
  } else if (expect_ == Expect::kGameEnded && game_->f_mode == kModePlaying && game_->f_gameOver == 0) {
    Fail("quit on the pause menu did not end the game (" + PauseState() + ")");
  }
}

void SoakDirector::Step(long update) {
  update_ = update;
  Track(update);
  // The window manager answers a resize or iconify a little later; no script starts
  // until it has had time to.
  if (WindowWork(update)) settleUntil_ = update + kWindowSettleUpdates;
  if (!script_.empty()) {
    RunScript();
    return;
  }
  const bool playing = game_->f_mode == kModePlaying && game_->f_gameOver == 0 && game_->f_loadStep == 0 &&
                       !window_.IconifyPending() && update >= settleUntil_;
  if (playing && game_->f_paused != 0) {
    // Paused by the player's clicks, by a restore, or left open: leave with back.
    StartScript({{kKeyEscape, true, kTap}, {kKeyEscape, false, kPanelSlidesOut}}, Expect::kUnpaused);
  } else if (playing && update - gameStart_ >= gameLength_ && (counts_.gamesStarted > 1 || WarmedUp())) {
    quitting_ = true;
    StartScript({{kKeyEscape, true, kTap},
                 {kKeyEscape, false, kPanelSlidesIn},
                 {kKeyLeft, true, kTap},
                 {kKeyLeft, false, kLetGo},
                 {kKeySpace, true, kTap},
                 {kKeySpace, false, kLetGo}},
                Expect::kGameEnded);
  } else if (playing && update >= nextPause_) {
    nextPause_ = update + Around(plan_.pauseEvery);
    StartScript({{kKeyEscape, true, kTap}, {kKeyEscape, false, kPanelSlidesIn}, {kKeyEscape, true, kTap},
                 {kKeyEscape, false, kPanelSlidesOut}},
                Expect::kUnpaused);
  } else if (playing && update >= nextStandStill_) {
    standStillUntil_ = update + plan_.standStillFor;
    nextStandStill_ = update + Around(plan_.standStillEvery);
    bot_.ReleaseAll();
  } else if (update >= standStillUntil_) {
    bot_.Step();
  }
}

