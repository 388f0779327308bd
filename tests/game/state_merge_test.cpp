// Saves of two copies of the game that share a state file: the merge rule on its own
// (a table of cases), and two real processes filing finished games at the same time,
// after which the file holds every one of them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "created_game_fixture.h"
#include "game/state_merge.h"
#include "host/state_file.h"
#include "platform/data_path.h"

using namespace saved_state;

namespace {

std::vector<int> List(const int* list) { return std::vector<int>(list, list + kScoreListLength); }

void Fill(int* list, std::initializer_list<int> values) {
  std::fill(list, list + kScoreListLength, 0);
  std::copy(values.begin(), values.end(), list);
}

TEST(StateMerge, BestAndRecentListsKeepTheGamesOfBothCopies) {
  struct Case {
    const char* what;
    std::initializer_list<int> baseBest, oursBest, filedBest, mergedBest;
    std::initializer_list<int> baseRecent, oursRecent, filedRecent, mergedRecent;
  } cases[] = {
      {"nobody else filed", {50, 20}, {70, 50, 20}, {50, 20}, {70, 50, 20},
       {20, 50}, {70, 20, 50}, {20, 50}, {70, 20, 50}},
      {"only the other copy filed", {50, 20}, {50, 20}, {60, 50, 20}, {60, 50, 20},
       {20, 50}, {20, 50}, {60, 20, 50}, {60, 20, 50}},
      {"both filed, from an empty file", {}, {40, 10}, {30}, {40, 30, 10},
       {}, {10, 40}, {30}, {10, 40, 30}},
      {"both filed the same score", {9}, {9, 9}, {9, 9}, {9, 9, 9},
       {9}, {9, 9}, {9, 9}, {9, 9, 9}},
      {"a filed score that beats no entry stays out", {9, 9, 9, 9, 9, 9, 9, 9, 9},
       {9, 9, 9, 9, 9, 9, 9, 9, 9, 8}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 5}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 8},
       {}, {8}, {5}, {8, 5}},
      {"an unchanged file leaves this copy's lists as they are, unsorted too", {1, 2}, {3, 1, 2}, {1, 2},
       {3, 1, 2}, {4}, {7, 7}, {4}, {7, 7}},
      {"full lists: the top ten of both", {100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
       {100, 95, 90, 80, 70, 60, 50, 40, 30, 20}, {100, 90, 85, 80, 70, 60, 50, 40, 30, 20},
       {100, 95, 90, 85, 80, 70, 60, 50, 40, 30},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {95, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {85, 1, 2, 3, 4, 5, 6, 7, 8, 9},
       {95, 85, 1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    Content base, ours, filed;
    Fill(base.best[1], c.baseBest);
    Fill(ours.best[1], c.oursBest);
    Fill(filed.best[1], c.filedBest);
    Fill(base.recent[1], c.baseRecent);
    Fill(ours.recent[1], c.oursRecent);
    Fill(filed.recent[1], c.filedRecent);
    Content merged = MergeContent(base, ours, filed);
    int expected[kScoreListLength];
    Fill(expected, c.mergedBest);
    EXPECT_EQ(List(merged.best[1]), List(expected)) << c.what;
    Fill(expected, c.mergedRecent);
    EXPECT_EQ(List(merged.recent[1]), List(expected)) << c.what;
    // The other tables, untouched by anyone, stay empty.
    EXPECT_EQ(List(merged.best[0]), std::vector<int>(kScoreListLength, 0)) << c.what;
  }
}

TEST(StateMerge, SettingsChangedHereWinAndBadgesAddUp) {
  Content base, ours, filed;
  base.settings[5] = ours.settings[5] = 1;
  filed.settings[5] = 0;  // the other copy turned the sound off
  ours.settings[12] = 20;  // this copy made the pad larger
  filed.settings[12] = 0;
  base.badgeWords[0] = 0x2;  // earned before; this copy's own list is what it keeps
  ours.badgeWords[0] = 0x1;
  filed.badgeWords[0] = 0x6;
  filed.badgeWords[7] = INT32_MIN;
  Content merged = MergeContent(base, ours, filed);
  EXPECT_EQ(merged.settings[5], 0);
  EXPECT_EQ(merged.settings[12], 20);
  EXPECT_EQ(merged.badgeWords[0], 0x5);
  EXPECT_EQ(merged.badgeWords[7], INT32_MIN);
}

// A damaged section in the file teaches nothing: it is read as the base.
TEST(StateMerge, ADamagedSectionOfTheFileReadsAsTheFallback) {
  Content fallback, written;
  fallback.best[2][0] = 5;
  written.best[2][0] = 77;
  written.settings[3] = 4;
  std::string text = PathToUtf8(TextOf(written));
  // Break table 3's checksum (the last field).
  text.replace(text.rfind('|', text.size() - 2) + 1, std::string::npos, "1|");
  Content read = ReadContent(String(text.c_str()), fallback);
  EXPECT_EQ(read.best[2][0], 5);
  EXPECT_EQ(read.settings[3], 4);
  EXPECT_EQ(ReadContent(String("1|2|3|"), fallback).best[2][0], 5);
}

// Two processes with the same game file scores into table 2 at the same time, each
// through the real filing path (m_LoadMenu, m_Save). Afterwards the file's best list is
// exactly the top ten of all their games and its recent list holds the last ten.
class TwoCopiesTest : public CreatedGameTest {};

void FileGames(rt_ZAP_MyApp* game, const std::vector<int>& scores) {
  for (int score : scores) {
    game->f_scoreTable = 2;
    game->f_score = score;
    game->m_LoadMenu();
  }
}

TEST_F(TwoCopiesTest, BothCopiesFinishedGamesAreInTheFile) {
  std::vector<int> mine, theirs;
  for (int i = 1; i <= 8; ++i) {
    mine.push_back(100 * i + 1);
    theirs.push_back(100 * i + 2);
  }
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FileGames(game, theirs);
    _exit(0);
  }
  FileGames(game, mine);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  Content filed = ReadContent(LoadTextFile(kStateFileName), Content{});
  std::vector<int> all = mine;
  all.insert(all.end(), theirs.begin(), theirs.end());
  std::sort(all.begin(), all.end(), std::greater<int>());
  EXPECT_EQ(List(filed.best[1]), std::vector<int>(all.begin(), all.begin() + kScoreListLength));
  // The ten most recent games: each copy's own order is kept, and together they hold the
  // last games of both (the two last filed of each copy at least).
  std::vector<int> recent = List(filed.recent[1]);
  for (int score : {mine[7], mine[6], theirs[7], theirs[6]}) {
    EXPECT_NE(std::find(recent.begin(), recent.end(), score), recent.end()) << score;
  }
  EXPECT_EQ(std::count(recent.begin(), recent.end(), 0), 0);
}

}  // namespace
