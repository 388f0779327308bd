// Polling the real game's screen until it shows what a test waits for.
#include "waits.h"

#include <chrono>

#include "screens.h"

namespace {

using Clock = std::chrono::steady_clock;

// Negative once the deadline has passed, so the loops below stop as soon as this is no longer
// positive.
double SecondsLeft(Clock::time_point deadline) {
  return std::chrono::duration<double>(deadline - Clock::now()).count();
}

// Converts fractional seconds to steady_clock ticks, so a limit such as 0.5 works and changes to
// the wall clock do not move the deadline.
Clock::time_point Deadline(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

Screenshot ShotUntil(GameSession& session, double limit, const std::string& label,
                     const std::function<bool(const Screenshot&)>& test) {
  const Clock::time_point deadline = Deadline(limit);
  // There is no pause between shots. A shot started just before the deadline is still tested, so a
  // wait can run past the limit by up to one shot.
  while (SecondsLeft(deadline) > 0) {
    Screenshot shot = session.Shot(label);
    if (test(shot)) return shot;
  }
  // A width of 0 marks the timeout, and callers test for it with empty().
  return Screenshot();
}

Screenshot SettledMenu(GameSession& session, double limit) {
  const Clock::time_point deadline = Deadline(limit);
  while (SecondsLeft(deadline) > 0) {
    // Waits for stillness using only the time that is left; if WaitStill returns false, the whole
    // wait ends with an empty shot.
    if (!session.WaitStill(0.5, SecondsLeft(deadline))) break;
    Screenshot shot = session.Shot("menu");
    // The loading screen can also hold still, so the loop waits for stillness again until a
    // different picture settles.
    if (!IsLoadingScreen(shot)) return shot;
  }
  return Screenshot();
}

std::string PlayAndQuitOneGame(GameSession& session) {
  session.KeyHeld("space");
  // Each step must pass before the next key is sent, and the first one that fails returns its
  // message.
  if (ShotUntil(session, 30, "field", IsPlayfield).empty()) return "no game started";
  session.KeyHeld("Escape");
  if (ShotUntil(session, 15, "paused", IsPauseMenu).empty()) return "the pause menu did not open";
  session.KeyHeld("Left");
  session.KeyHeld("space");
  if (ShotUntil(session, 30, "menu again", IsTitleMenu).empty()) return "the title menu did not come back";
  return "";
}
