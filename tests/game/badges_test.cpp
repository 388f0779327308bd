// Badges: the catalogue's names and descriptions, pop-ups that record nothing until a
// slot is started and then live their time out, and the box lighting earned badges.
#include <gtest/gtest.h>

#include <string>

#include "draw_record_fixture.h"

namespace {

std::string Narrow(const String& s) { return std::string(s.ToCString()); }

using BadgesTest = DrawRecordTest;

TEST_F(BadgesTest, CatalogueNamesAndDescriptions) {
  struct Case {
    int id;
    const char* record;
    const char* name;
    const char* detail;
  };
  const Case cases[] = {
      {0, "Test Badge|This is a Test Badge which has no purpose.", "Test Badge",
       "This is a Test Badge which has no purpose."},
      {5, "", "", ""},  // no record: no name, and no second piece to return
      {255, "", "", ""},
      {-1, "", "", ""},
      {1000, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Narrow(game->m_BadgeID(c.id)), c.record);
    EXPECT_EQ(Narrow(game->m_BadgeName(c.id)), c.name);
    EXPECT_EQ(Narrow(game->m_BadgeDetail(c.id)), c.detail);
  }
}

TEST_F(BadgesTest, NoPopUpIsDrawnWhileEverySlotIsIdle) {
  game->m_SetCol(10, 20, 30, 0.5f);
  game->m_ShowBadges();
  EXPECT_EQ(game->f_drawCount, 0);
  EXPECT_EQ(game->f_drawAlpha, 1);  // the draw state is reset all the same
  EXPECT_EQ(game->f_drawRed, 255);

  // Played updates on the menu leave the slots idle too.
  for (int i = 0; i < 5; ++i) driver.Frame();
  for (int slot = 0; slot < kPopups; ++slot) EXPECT_EQ(game->f_popupAge[slot], 0);
}

TEST_F(BadgesTest, AStartedPopUpShowsItsBadgeThenFreesItsSlot) {
  game->f_popupBadge[2] = 0;
  game->f_popupAge[2] = 1;
  game->m_ShowBadges();
  ASSERT_GT(game->f_drawCount, 0);
  bool icon = false;
  for (int r = 0; r < game->f_drawCount / kRecordFloats; ++r) {
    icon |= At(r, kRecordKind) == kImageBadges && At(r, kRecordFrame) == 0;
  }
  EXPECT_TRUE(icon);
  EXPECT_EQ(game->f_popupAge[2], 2);

  // Slots past the thirteenth are not looked at.
  game->m_CLS2D(0, 0, 0, 1);
  game->f_popupAge[2] = 0;
  game->f_popupAge[13] = 5;
  game->m_ShowBadges();
  EXPECT_EQ(game->f_drawCount, 0);
  EXPECT_EQ(game->f_popupAge[13], 5);

  game->f_popupAge[13] = 0;
  game->f_popupAge[0] = 1;
  int updates = 0;
  while (game->f_popupAge[0] > 0 && updates < 1000) {
    game->m_ShowBadges();
    ++updates;
  }
  EXPECT_EQ(updates, 179);  // three seconds at 60 updates per second, less its first
  game->m_CLS2D(0, 0, 0, 1);
  game->m_ShowBadges();
  EXPECT_EQ(game->f_drawCount, 0);
}

TEST_F(BadgesTest, TheBoxLightsEarnedBadgesOnly) {
  game->f_badgeGot[3] = true;
  game->f_badgeGot[63] = true;
  game->m_BadgesBox();
  int icons = 0;
  for (int r = 0; r < game->f_drawCount / kRecordFloats; ++r) {
    if (At(r, kRecordKind) != kImageBadges) continue;
    const int id = static_cast<int>(At(r, kRecordFrame));
    EXPECT_FLOAT_EQ(At(r, kRecordAlpha), id == 3 || id == 63 ? 1.0f : 0.25f) << "badge " << id;
    ++icons;
  }
  EXPECT_EQ(icons, 64);
}

}  // namespace
