// A whole session of the real game as a player plays it: Space on the title menu
// starts a game on the green field with the player's tank dropping in at the centre;
// the arrow keys drive it, Space throws a bag that flies and comes to rest, the first
// computer tank drops in after about eight seconds, and a click away from the tank
// drives it there. Then Escape, left, Space quits through the pause menu; the game-over
// overlay shows, the title menu lists the score among the recent ones, and a fresh
// start of the game in the same folder reads it back from the state file.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/constants.h"
#include "game_session.h"
#include "screens.h"
#include "waits.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string Fields(int count, const std::string& value) {
  std::string text;
  for (int i = 0; i < count; ++i) text += value + "|";
  return text;
}

std::vector<int> SplitNumbers(const std::string& text) {
  std::vector<int> numbers;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, '|')) numbers.push_back(std::atoi(part.c_str()));
  return numbers;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Pixels that differ between two shots inside a box (right and bottom exclusive).
int DifferencesIn(const Screenshot& a, const Screenshot& b, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      Rgb p = a.At(x, y), q = b.At(x, y);
      if (p.r != q.r || p.g != q.g || p.b != q.b) ++n;
    }
  }
  return n;
}

// The score panel's two lists at 640 x 480: best scores above the middle, recent below.
int BestListChanges(const Screenshot& a, const Screenshot& b) { return DifferencesIn(a, b, 500, 70, 640, 235); }
int RecentListChanges(const Screenshot& a, const Screenshot& b) { return DifferencesIn(a, b, 500, 255, 640, 390); }

// The state file's sections: settings (26 parts), badges (9), then three tables of ten
// best and ten recent scores, interleaved, and a checksum. The menu shows the second.
constexpr int kShownTableAt = 26 + 9 + 21;

// The shown table holds best 90 and recent 70, 60, with its checksum (weights 4, 5, ..
// for the best scores and, in the second table, for the recent ones too).
std::string SeededState() {
  std::string text = "0|0|0|0|0|1|0|0|0|0|64|64|10|" + Fields(12, "0") + "1469|";
  text += Fields(9, "0");
  text += Fields(21, "0");
  text += "90|70|0|60|" + Fields(16, "0") + std::to_string(4 * 90 + 4 * 70 + 5 * 60) + "|";
  text += Fields(21, "0");
  return text;
}

std::string WaitForOutput(GameSession& session, const std::string& last, double limit) {
  auto deadline = Clock::now() + std::chrono::duration<double>(limit);
  while (session.Output().find(last) == std::string::npos && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return session.Output();
}

TEST(PlayEndToEnd, AGameFromTitleMenuToTheSavedRecentScore) {
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  std::ofstream(session.dir() + "/.corvidstate", std::ios::binary) << SeededState();
  ASSERT_TRUE(session.Start(/*trace=*/false)) << session.unavailable();
  const std::string loaded = WaitForOutput(session, "Highscore 2", 20);
  ASSERT_NE(loaded.find("Highscore 1 Loaded"), std::string::npos) << loaded;

  const Screenshot menu = SettledMenu(session, 30);
  ASSERT_FALSE(menu.empty()) << "the menu did not settle";
  ASSERT_EQ(menu.width(), 640);
  ASSERT_TRUE(IsTitleMenu(menu));

  // Space starts a game: the green field, the player's tank dropping in at the centre.
  session.KeyHeld("space");
  const Clock::time_point started = Clock::now();
  Screenshot field = ShotUntil(session, 10, "field", [](const Screenshot& s) {
    return IsPlayfield(s) && PlayerTank(s).pixels > 30;
  });
  ASSERT_FALSE(field.empty()) << "no playfield with the player's tank";
  ASSERT_TRUE(session.WaitStill(0.3, 5)) << "the tank did not settle";
  field = session.Shot("landed");
  const Blob landed = PlayerTank(field);
  EXPECT_NEAR(landed.x, 320, 30);
  EXPECT_NEAR(landed.y, 240, 40);
  // One tank's hearts: a second tank on the field at least half as many again.
  const int oneTanksHearts = Hearts(field).pixels;
  ASSERT_GT(oneTanksHearts, 10);
  auto computerCame = [&](const Screenshot& s) { return Hearts(s).pixels > oneTanksHearts * 3 / 2; };

  // The arrow keys drive it.
  session.KeyFor("Up", 0.6);
  session.KeyFor("Left", 0.3);
  ASSERT_TRUE(session.WaitStill(0.3, 5));
  const Screenshot driven = session.Shot("driven");
  const Blob moved = PlayerTank(driven);
  EXPECT_GT(std::hypot(moved.x - landed.x, moved.y - landed.y), 8) << "the tank did not move";

  // Space throws: the picture changes while the bag flies, then stands still again
  // with the bag lying away from the tank.
  session.KeyHeld("space");
  const Screenshot flying = ShotUntil(session, 5, "flying", [&](const Screenshot& s) {
    return s.CountDifferences(driven) > 0;
  });
  ASSERT_FALSE(flying.empty()) << "nothing was thrown";
  ASSERT_TRUE(session.WaitStill(0.3, 6)) << "the bag did not come to rest";
  const Screenshot rested = session.Shot("rested");
  EXPECT_GT(DifferencesIn(driven, rested, 0, 40, 640, 480), 0);
  // (A machine slow enough to take six seconds over all this may rightly show one.)
  if (Since(started) < 6.0) { EXPECT_FALSE(computerCame(rested)) << "a computer tank came too early"; }

  // With no input, the first computer tank drops in about eight seconds into the game.
  const Screenshot computer = ShotUntil(session, 25, "computer", computerCame);
  ASSERT_FALSE(computer.empty()) << "no computer tank came";
  const double arrival = Since(started);
  EXPECT_GE(arrival, 6.0);
  EXPECT_LE(arrival, 25.0);

  // A click away from the tank drives it to the click.
  const Blob before = PlayerTank(computer);
  const int targetX = before.x > 320 ? 140 : 500, targetY = before.y > 240 ? 120 : 380;
  session.ClickHeld(targetX, targetY);
  const Screenshot arrived = ShotUntil(session, 15, "arrived", [&](const Screenshot& s) {
    const Blob now = PlayerTank(s);
    return now.pixels > 0 && std::hypot(now.x - targetX, now.y - targetY) < 40;
  });
  EXPECT_FALSE(arrived.empty()) << "the tank did not drive to the click, from " << before.x << ", " << before.y;

  // Escape pauses; left moves to quit and Space confirms.
  session.KeyHeld("Escape");
  ASSERT_FALSE(ShotUntil(session, 10, "paused", IsPauseMenu).empty()) << "the pause menu did not open";
  session.KeyHeld("Left");
  session.KeyHeld("space");
  ASSERT_FALSE(ShotUntil(session, 10, "game over", IsGameOver).empty()) << "no game-over overlay";

  // Back on the title menu: the game's score (often 0, but the computer tank may have
  // run into the player's bag) is the newest of the recent scores, pushing 70 and 60
  // down a row; it joins the best scores only if it beats one of them.
  const Screenshot after = ShotUntil(session, 20, "menu again", IsTitleMenu);
  ASSERT_FALSE(after.empty()) << "the title menu did not come back";
  // The menu marks the new entry for a few seconds; the lists are compared as they
  // stay, once the mark is gone (a margin for a machine whose updates lag).
  std::this_thread::sleep_for(std::chrono::duration<double>(kNewEntryUpdates / 60.0 + 4.0));
  const Screenshot menuAgain = SettledMenu(session, 20);
  ASSERT_FALSE(menuAgain.empty());
  EXPECT_GT(RecentListChanges(menu, menuAgain), 0);

  const std::vector<int> saved = SplitNumbers(ReadFile(session.dir() + "/.corvidstate"));
  ASSERT_GE(saved.size(), static_cast<size_t>(kShownTableAt + 21));
  std::vector<int> best, recent;
  for (int j = 0; j < 3; ++j) {
    best.push_back(saved[kShownTableAt + 2 * j]);
    recent.push_back(saved[kShownTableAt + 2 * j + 1]);
  }
  const int score = recent[0];
  EXPECT_EQ(recent, (std::vector<int>{score, 70, 60}));
  const std::vector<int> expectedBest = score > 90  ? std::vector<int>{score, 90, 0}
                                        : score > 0 ? std::vector<int>{90, score, 0}
                                                    : std::vector<int>{90, 0, 0};
  EXPECT_EQ(best, expectedBest);
  EXPECT_EQ(BestListChanges(menu, menuAgain) > 0, score > 0) << "score " << score;
  ASSERT_TRUE(session.Running());
  EXPECT_EQ(session.Close(), 0);

  // Start again with that state file: every section loads and the lists are the same.
  GameSession again;
  ASSERT_TRUE(again.unavailable().empty()) << again.unavailable();
  std::filesystem::copy_file(session.dir() + "/.corvidstate", again.dir() + "/.corvidstate");
  ASSERT_TRUE(again.Start(/*trace=*/false)) << again.unavailable();
  EXPECT_EQ(WaitForOutput(again, "Highscore 2", 20),
            "Settings Loaded\nBadges Loaded\nHighscore 0 Loaded\nHighscore 1 Loaded\nHighscore 2 Loaded\n");
  const Screenshot restarted = SettledMenu(again, 30);
  ASSERT_FALSE(restarted.empty());
  EXPECT_EQ(RecentListChanges(menuAgain, restarted), 0);
  EXPECT_EQ(BestListChanges(menuAgain, restarted), 0);
  EXPECT_EQ(again.Close(), 0);
}

}  // namespace
