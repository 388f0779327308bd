// The real title menu as a player uses it at 640 x 480: the credits box opens from the
// maker's logo and the escape key shuts it, and the sound and iCade switches change
// only their own picture and change back on a second press.
#include <gtest/gtest.h>

#include <string>

#include "game_session.h"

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

TEST(MenuEndToEnd, CreditsBoxAndSwitches) {
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  ASSERT_TRUE(session.Start(/*trace=*/false)) << session.unavailable();
  // Loading, then the slide-in: the menu stands still once it is in place.
  ASSERT_TRUE(session.WaitStill(0.3, 20)) << "the menu did not settle";
  const Screenshot menu = session.Shot("menu");
  ASSERT_EQ(menu.width(), 640);
  ASSERT_EQ(menu.height(), 480);

  // The maker's logo, bottom right, opens the credits box: an orange frame round a
  // dark red inside, both at alpha 0.8 over the menu.
  session.ClickHeld(570, 440);
  ASSERT_TRUE(session.WaitStill(0.2, 5));
  const Screenshot credits = session.Shot("credits");
  const Rgb frame = credits.At(70, 240);
  EXPECT_GE(frame.r, 204);
  EXPECT_LE(frame.b, 51);
  EXPECT_GE(frame.g, 100);
  const Rgb inside = credits.At(100, 370);
  EXPECT_GE(inside.r, 80);
  EXPECT_LE(inside.g, 51);
  EXPECT_LE(inside.b, 51);

  // Escape shuts it: the menu is back exactly as it was.
  session.KeyHeld("Escape");
  ASSERT_TRUE(session.WaitStill(0.2, 5));
  EXPECT_EQ(session.Shot("closed").CountDifferences(menu), 0);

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
    ASSERT_TRUE(session.WaitStill(0.2, 5));
    int all = 0, outside = 0;
    Differences(menu, session.Shot(s.what), s.box, &all, &outside);
    EXPECT_GT(all, 0) << s.what << " switch picture did not change";
    EXPECT_EQ(outside, 0) << s.what;
    session.ClickHeld(s.x, s.y);
    ASSERT_TRUE(session.WaitStill(0.2, 5));
    EXPECT_EQ(session.Shot(std::string(s.what) + " back").CountDifferences(menu), 0) << s.what;
  }

  ASSERT_TRUE(session.Running());
  EXPECT_EQ(session.Close(), 0);
}

}  // namespace
