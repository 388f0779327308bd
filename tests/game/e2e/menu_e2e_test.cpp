// The real title menu as a player uses it at 640 x 480: the credits box opens from the
// maker's logo and the escape key shuts it, and the sound and iCade switches change
// only their own picture and change back on a second press.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game_session.h"
#include "screens.h"
#include "waits.h"

namespace {

struct Box {
  int left, top, right, bottom;  // window pixels, right and bottom exclusive
};

// Pixels that differ between two shots, and how many of them lie outside `box`.
void Differences(const Screenshot& a, const Screenshot& b, const Box& box, int* all, int* outside) {
  *all = *outside = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      Rgb p = a.At(x, y), q = b.At(x, y);
      if (p.r == q.r && p.g == q.g && p.b == q.b) continue;
      ++*all;
      if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) ++*outside;
    }
  }
}

using Clock = std::chrono::steady_clock;

Clock::time_point Deadline(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

double SecondsLeft(Clock::time_point deadline) {
  return std::chrono::duration<double>(deadline - Clock::now()).count();
}

// The picture an input led to: shots until one differs from `before`, then until the
// picture stands still. Empty if nothing changed within `limit` seconds. (A busy
// machine can leave the game a while before it takes the input.)
Screenshot AfterChange(GameSession& session, const Screenshot& before, double limit, const std::string& label) {
  const Clock::time_point deadline = Deadline(limit);
  while (SecondsLeft(deadline) > 0) {
    if (session.Shot(label).CountDifferences(before) == 0) continue;
    if (!session.WaitStill(0.2, SecondsLeft(deadline))) break;
    return session.Shot(label);
  }
  return Screenshot();
}

TEST(MenuEndToEnd, CreditsBoxAndSwitches) {
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  ASSERT_TRUE(session.Start(/*trace=*/false)) << session.unavailable();
  // Loading, then the slide-in.
  const Screenshot menu = SettledMenu(session, 30);
  ASSERT_FALSE(menu.empty()) << "the menu did not settle";
  ASSERT_EQ(menu.width(), 640);
  ASSERT_EQ(menu.height(), 480);

  // The controls line between the logo and the play button: white letters on a dark
  // band (rows 212..236 of the 640 x 480 menu), where the backdrop has no pure white.
  int white = 0;
  for (int y = 212; y < 236; ++y) {
    for (int x = 70; x < 494; ++x) {
      const Rgb p = menu.At(x, y);
      if (p.r >= 250 && p.g >= 250 && p.b >= 250) ++white;
    }
  }
  EXPECT_GT(white, 300) << "no controls line on the menu";

  // The maker's logo, small in the bottom right corner, opens the credits box: an
  // orange frame round a dark red inside, both at alpha 0.8 over the menu.
  session.ClickHeld(612, 452);
  const Screenshot credits = AfterChange(session, menu, 10, "credits");
  ASSERT_FALSE(credits.empty()) << "the credits box did not open";
  const Rgb frame = credits.At(70, 240);
  EXPECT_GE(frame.r, 204);
  EXPECT_LE(frame.b, 51);
  EXPECT_GE(frame.g, 100);
  const Rgb inside = credits.At(100, 300);
  EXPECT_GE(inside.r, 80);
  EXPECT_LE(inside.g, 51);
  EXPECT_LE(inside.b, 51);

  // Escape shuts it: the menu is back exactly as it was.
  session.KeyHeld("Escape");
  const Screenshot closed = AfterChange(session, credits, 10, "closed");
  ASSERT_FALSE(closed.empty()) << "the credits box did not close";
  EXPECT_EQ(closed.CountDifferences(menu), 0);

  // Each switch changes its own picture only, and a second press restores it. The
  // boxes are the buttons' extents: the sound switch 64 pixels square centred on
  // (32, 240), the iCade switch 64 square centred on (602, 38).
  struct Switch {
    const char* what;
    int x, y;
    Box box;
  };
  for (const Switch& s : {Switch{"sound", 32, 240, {0, 208, 64, 272}}, Switch{"iCade", 602, 38, {570, 6, 634, 70}}}) {
    session.ClickHeld(s.x, s.y);
    const Screenshot switched = AfterChange(session, menu, 10, s.what);
    ASSERT_FALSE(switched.empty()) << s.what << " switch picture did not change";
    int all = 0, outside = 0;
    Differences(menu, switched, s.box, &all, &outside);
    EXPECT_EQ(outside, 0) << s.what;
    session.ClickHeld(s.x, s.y);
    const Screenshot back = AfterChange(session, switched, 10, std::string(s.what) + " back");
    ASSERT_FALSE(back.empty()) << s.what << " switch did not change back";
    EXPECT_EQ(back.CountDifferences(menu), 0) << s.what;
  }

  ASSERT_TRUE(session.Running());
  EXPECT_EQ(session.Close(), 0);
}

}  // namespace
