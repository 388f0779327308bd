// The real game reading a state file edited by hand: each section reports on the
// console at start, the edited table alone is refused, and the game runs on.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "game_session.h"

namespace {

std::string Fields(int count, const std::string& value) {
  std::string text;
  for (int i = 0; i < count; ++i) text += value + "|";
  return text;
}

TEST(GameEndToEnd, AHandEditedTableIsRefusedAtStartAndTheRestKept) {
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();

  // Settings as a fresh start saves them; table 1 holds a best score of 100 with its
  // checksum 4 x 100; table 2's first best score was raised by hand without its checksum.
  std::string text = "0|0|0|0|0|1|0|0|0|0|64|64|10|" + Fields(12, "0") + "1469|";
  text += Fields(9, "0");
  text += "100|" + Fields(19, "0") + "400|";
  text += "5|" + Fields(19, "0") + "0|";
  text += Fields(21, "0");
  std::ofstream(session.dir() + "/.corvidstate", std::ios::binary) << text;

  ASSERT_TRUE(session.Start(/*trace=*/false)) << session.unavailable();
  const std::string expected =
      "Settings Loaded\nBadges Loaded\nHighscore 0 Loaded\nHighscore 1 Checksum Invalid\nHighscore 2 Loaded\n";
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (session.Output().size() < expected.size() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(session.Output(), expected);
  ASSERT_TRUE(session.Running());
  EXPECT_EQ(session.Close(), 0);
}

}  // namespace
