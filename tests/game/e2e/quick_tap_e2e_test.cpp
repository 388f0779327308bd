// Quick taps on the real game: xdotool's `key` presses and releases in the same instant,
// between two updates, as an on-screen keyboard or a remote desktop may. Space must
// still start a game and Escape still pause it, each once.
#include <gtest/gtest.h>

#include "game_session.h"
#include "screens.h"
#include "waits.h"

TEST(QuickTapEndToEnd, TappedSpaceStartsAGameAndTappedEscapePausesIt) {
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  ASSERT_TRUE(session.Start(/*trace=*/false)) << session.unavailable();
  const Screenshot menu = SettledMenu(session, 30);
  ASSERT_FALSE(menu.empty()) << "the menu did not settle";
  ASSERT_TRUE(IsTitleMenu(menu));

  session.Key("space");
  const Screenshot field = ShotUntil(session, 10, "tapped-field", IsPlayfield);
  ASSERT_FALSE(field.empty()) << "a tapped Space did not start a game";

  session.Key("Escape");
  ASSERT_FALSE(ShotUntil(session, 10, "tapped-pause", IsPauseMenu).empty()) << "a tapped Escape did not pause";
  // Once: the same tap does not also close the pause menu again.
  ASSERT_TRUE(session.WaitStill(0.5, 10));
  EXPECT_TRUE(IsPauseMenu(session.Shot("still-paused")));
  EXPECT_EQ(session.Close(20), 0);
}
