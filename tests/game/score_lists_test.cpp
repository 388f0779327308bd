// Filing a finished game: the score enters the best list of the table in use only when
// it beats an entry (ties keep the older score ahead), always becomes the newest
// recent score, and the state is saved afterwards; the menu then shows it.
#include <array>

#include "menu_fixture.h"

namespace {

using Ten = std::array<int, 10>;

class ScoreListsTest : public MenuTest {
 protected:
  Ten Best(int table) { return Read(BestAt(table)); }
  Ten Recent(int table) { return Read(RecentAt(table)); }
  void Fill(int first, const Ten& values) {
    for (int i = 0; i < 10; ++i) game()->f_scores[first + i] = values[i];
  }
  Ten Read(int first) {
    Ten t;
    for (int i = 0; i < 10; ++i) t[i] = game()->f_scores[first + i];
    return t;
  }
};

TEST_F(ScoreListsTest, ScoreEntersBothListsOfTableTwo) {
  struct Case {
    const char* what;
    Ten best;
    int score;
    Ten bestAfter;
  };
  const Ten full = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
  const Case cases[] = {
      {"zero on an empty table", {}, 0, {}},
      {"first score", {}, 100, {100}},
      {"tie goes after the equal scores", {50, 40, 40, 10}, 40, {50, 40, 40, 40, 10}},
      {"below a full table", full, 5, full},
      {"equal to the last of a full table", full, 10, full},
      {"just beats the last", full, 15, {100, 90, 80, 70, 60, 50, 40, 30, 20, 15}},
      {"best of all; the last drops out", full, 1000, {1000, 100, 90, 80, 70, 60, 50, 40, 30, 20}},
      {"middle", full, 55, {100, 90, 80, 70, 60, 55, 50, 40, 30, 20}},
  };
  const Ten recent = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const Ten other = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
  const int firstUnused = RecentAt(kScoreTables) + kScoreListLength;  // past every table
  for (const Case& c : cases) {
    game()->saves.clear();
    game()->posted.clear();
    for (int first : {BestAt(1), RecentAt(1), BestAt(3), RecentAt(3)}) Fill(first, other);
    for (int k = firstUnused; k < kScores; ++k) game()->f_scores[k] = -5;
    Fill(BestAt(2), c.best);
    Fill(RecentAt(2), recent);
    game()->f_score = c.score;
    game()->m_LoadMenu();

    EXPECT_EQ(Best(2), c.bestAfter) << c.what;
    const Ten recentAfter = {c.score, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // newest first; 10 drops out
    EXPECT_EQ(Recent(2), recentAfter) << c.what;
    for (int t : {1, 3}) {
      EXPECT_EQ(Best(t), other) << c.what << " table " << t;
      EXPECT_EQ(Recent(t), other) << c.what << " table " << t;
    }
    for (int k = firstUnused; k < kScores; ++k) ASSERT_EQ(game()->f_scores[k], -5) << c.what << " entry " << k;

    // The table's best score is posted, then the state saved once with both lists filed.
    ASSERT_EQ(game()->posted.size(), 1u) << c.what;
    EXPECT_EQ(game()->posted[0], std::make_pair(kMenuScoreTable, c.bestAfter[0])) << c.what;
    ASSERT_EQ(game()->saves.size(), 1u) << c.what;
    EXPECT_EQ(game()->saves[0][BestAt(2)], c.bestAfter[0]) << c.what;
    EXPECT_EQ(game()->saves[0][RecentAt(2)], c.score) << c.what;
  }
}

TEST_F(ScoreListsTest, FilesIntoTheTableInUse) {
  game()->f_scoreTable = 3;
  game()->f_score = 12;
  game()->m_LoadMenu();
  EXPECT_EQ(game()->f_scores[BestAt(3)], 12);
  EXPECT_EQ(game()->f_scores[RecentAt(3)], 12);
  EXPECT_EQ(Best(2), Ten{});
  EXPECT_EQ(Recent(2), Ten{});

  // A table number outside 1..3 would file outside the tables: nothing is filed.
  for (int table : {0, 4, -1}) {
    game()->f_scoreTable = table;
    game()->f_score = 99;
    game()->m_LoadMenu();
    for (int k = 0; k < kScores; ++k) {
      ASSERT_EQ(game()->f_scores[k], k == BestAt(3) || k == RecentAt(3) ? 12 : 0)
          << "table " << table << " entry " << k;
    }
  }
}

TEST_F(ScoreListsTest, ElevenGamesInARow) {
  for (int gameNumber = 1; gameNumber <= 11; ++gameNumber) {
    game()->f_score = 10 * gameNumber;
    game()->m_LoadMenu();
  }
  EXPECT_EQ(Best(2), (Ten{110, 100, 90, 80, 70, 60, 50, 40, 30, 20}));
  EXPECT_EQ(Recent(2), (Ten{110, 100, 90, 80, 70, 60, 50, 40, 30, 20}));
  EXPECT_EQ(game()->saves.size(), 11u);
}

TEST_F(ScoreListsTest, BackToTheMenuFilesSavesAndShowsTheScore) {
  game()->f_mode = kModeBackToMenu;
  game()->f_score = 4321;
  driver->Frame();
  EXPECT_EQ(game()->f_mode, kModeMenu);
  EXPECT_EQ(game()->f_scores[BestAt(2)], 4321);
  EXPECT_EQ(game()->f_scores[RecentAt(2)], 4321);
  EXPECT_EQ(game()->saves.size(), 1u);

  // The menu marks the new entry in both lists and names its place for a while.
  Forget();
  driver->Frame();
  ASSERT_GE(game()->texts.size(), 2u);  // the lists, then the controls line
  EXPECT_EQ(game()->texts[0].text.substr(0, 22), "New: 1st!\\n>      4321");
  EXPECT_EQ(game()->texts[1].text.substr(0, 20), "Last 10\\n>      4321");
  for (int u = 0; u < kNewEntryUpdates; ++u) driver->Frame();
  Forget();
  driver->Frame();
  ASSERT_GE(game()->texts.size(), 2u);
  EXPECT_EQ(game()->texts[0].text.substr(0, 19), "Top 10\\n       4321");
  EXPECT_EQ(game()->texts[1].text.substr(0, 20), "Last 10\\n       4321");
}

TEST_F(ScoreListsTest, TheMenuMarksTheFiledPlaceAndEmptyBestRowsShowADash) {
  // 85, 45, 15 on the table: a new 15 is filed 4th (below the older 15).
  const int table[] = {85, 45, 15};
  for (int r = 0; r < 3; ++r) game()->f_scores[BestAt(2) + r] = table[r];
  const struct {
    int score;
    const char* best;  // the best list's text up to its fifth row
  } cases[] = {
      {15, "New: 4th\\n         85\\n         45\\n         15\\n>        15\\n          -"},
      // Not filed: no place named, only the recent row marked; a played 0 stays 0 there.
      {0, "Top 10\\n         85\\n         45\\n         15\\n         15\\n          -"},
  };
  for (const auto& c : cases) {
    game()->f_mode = kModeBackToMenu;
    game()->f_score = c.score;
    driver->Frame();
    Forget();
    driver->Frame();
    ASSERT_GE(game()->texts.size(), 2u);
    const std::string best = c.best;
    EXPECT_EQ(game()->texts[0].text.substr(0, best.size()), best) << c.score;
    const std::string recent = std::string("Last 10\\n>") + (c.score == 0 ? "         0" : "        15");
    EXPECT_EQ(game()->texts[1].text.substr(0, recent.size()), recent) << c.score;
  }
}

}  // namespace
