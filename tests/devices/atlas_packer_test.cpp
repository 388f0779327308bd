// The atlas packer: rooms on the page that never overlap, reuse of given-back rooms, a
// page that starts over once empty, and load cycles at alternating sizes (a window that
// keeps changing size) that stay within the room they took at first.
#include <gtest/gtest.h>

#include <vector>

#include "devices/atlas_packer.h"

namespace {

bool Overlap(const AtlasRect& a, const AtlasRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TEST(AtlasPacker, RoomsLieOnThePageAndNeverOverlap) {
  AtlasPacker packer(256, 256);
  std::vector<AtlasRect> taken;
  const int sizes[][2] = {{66, 66}, {130, 34}, {18, 18}, {34, 66}, {256, 10}, {10, 256}, {50, 20}, {7, 90}};
  for (int round = 0; round < 6; ++round) {
    for (const auto& s : sizes) {
      AtlasRect r;
      if (!packer.Take(s[0], s[1], &r)) continue;
      EXPECT_GE(r.w, s[0]);
      EXPECT_GE(r.h, s[1]);
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + s[0] <= 256 && r.y + s[1] <= 256) << r.x << "," << r.y;
      for (const AtlasRect& other : taken) EXPECT_FALSE(Overlap(r, other)) << r.x << "," << r.y;
      taken.push_back(r);
    }
  }
  EXPECT_EQ(packer.Live(), static_cast<int>(taken.size()));
  // Sixteen 64 x 64 rooms fill a 256 page exactly; the seventeenth has none.
  AtlasPacker full(256, 256);
  AtlasRect r;
  for (int i = 0; i < 16; ++i) ASSERT_TRUE(full.Take(64, 64, &r)) << i;
  EXPECT_FALSE(full.Take(64, 64, &r));
  EXPECT_FALSE(full.Take(1, 1, &r));
}

TEST(AtlasPacker, RefusesEmptyAndOversizedRooms) {
  AtlasPacker packer(128, 128);
  AtlasRect r;
  const int sizes[][2] = {{0, 5}, {5, 0}, {-1, 5}, {129, 1}, {1, 129}};
  for (const auto& s : sizes) EXPECT_FALSE(packer.Take(s[0], s[1], &r)) << s[0] << "x" << s[1];
  EXPECT_EQ(packer.Live(), 0);
  EXPECT_TRUE(packer.Take(128, 128, &r));
}

TEST(AtlasPacker, GivenBackRoomsGoToTheirSizeFirstAndAnEmptyPageStartsOver) {
  AtlasPacker packer(128, 128);
  AtlasRect big, small, again, other;
  ASSERT_TRUE(packer.Take(40, 40, &big));
  ASSERT_TRUE(packer.Take(10, 10, &small));
  packer.Give(big);
  // Another size takes fresh room while there is some; the same size gets its room back.
  ASSERT_TRUE(packer.Take(30, 20, &other));
  EXPECT_FALSE(other.x == big.x && other.y == big.y);
  ASSERT_TRUE(packer.Take(40, 40, &again));
  EXPECT_EQ(again.x, big.x);
  EXPECT_EQ(again.y, big.y);
  // With the page full, any given-back room that fits is used.
  AtlasPacker full(64, 64);
  std::vector<AtlasRect> rooms;
  AtlasRect room;
  while (full.Take(16, 16, &room)) rooms.push_back(room);
  ASSERT_EQ(rooms.size(), 16u);
  full.Give(rooms[5]);
  ASSERT_TRUE(full.Take(12, 9, &room));
  EXPECT_EQ(room.x, rooms[5].x);
  EXPECT_EQ(room.y, rooms[5].y);
  // Giving everything back starts the page over, and more than was taken changes nothing.
  AtlasPacker two(128, 128);
  ASSERT_TRUE(two.Take(100, 100, &big));
  ASSERT_TRUE(two.Take(20, 20, &small));
  two.Give(big);
  two.Give(small);
  EXPECT_EQ(two.Live(), 0);
  EXPECT_EQ(two.Used(), 0);
  two.Give(small);
  EXPECT_EQ(two.Live(), 0);
  ASSERT_TRUE(two.Take(128, 128, &again));
}

TEST(AtlasPacker, ReloadsAtAlternatingSizesStayWithinTheFirstTwoSets) {
  // Two sets of images, the second at twice the size, loaded in turn; each old image is
  // given back right after its successor is placed, as the collector does.
  const std::vector<std::vector<int>> sets = {{34, 66, 18, 130, 66, 10, 34}, {66, 130, 34, 258, 130, 18, 66}};
  AtlasPacker packer(512, 512);
  std::vector<AtlasRect> live;
  int usedAfterBoth = 0;
  for (int cycle = 0; cycle < 40; ++cycle) {
    const std::vector<int>& set = sets[cycle % 2];
    std::vector<AtlasRect> next;
    for (size_t i = 0; i < set.size(); ++i) {
      AtlasRect r;
      ASSERT_TRUE(packer.Take(set[i], set[i], &r)) << "cycle " << cycle << " image " << i;
      next.push_back(r);
      if (i < live.size()) packer.Give(live[i]);
    }
    live = next;
    EXPECT_EQ(packer.Live(), static_cast<int>(set.size()));
    if (cycle == 1) usedAfterBoth = packer.Used();
    if (cycle > 1) { EXPECT_LE(packer.Used(), usedAfterBoth) << "cycle " << cycle; }
  }
}
