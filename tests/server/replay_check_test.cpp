// Verification in a child process: the real game's verdict on pinned and damaged files,
// and the limits that stop a program that does not end or cannot be run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "board_fixture.h"
#include "replay_check.h"

namespace {

TEST(ReplayCheck, TheGameSaysWhatAPinnedGameAndADamagedFileAre) {
  const ReplayCheck pinned = CheckReplay(RealGame(), PinnedReplay("to-game-over.replay"));
  ASSERT_EQ(pinned.outcome, ReplayCheck::Outcome::kVerdict) << pinned.reason;
  EXPECT_EQ(pinned.status, 0) << pinned.reason;
  EXPECT_FALSE(pinned.seeded);  // its last game started from the clock, whose reading is its seed
  EXPECT_EQ(pinned.score, 45);
  const ReplayCheck seeded = CheckReplay(RealGame(), PinnedReplay("seeded.replay"));
  EXPECT_EQ(seeded.status, 0) << seeded.reason;
  EXPECT_EQ(seeded.seed, 20261213u);
  EXPECT_TRUE(seeded.seedFlagged && seeded.seeded);
  EXPECT_EQ(seeded.score, 35);
  EXPECT_GT(pinned.updates, 0);
  EXPECT_NEAR(pinned.seconds, pinned.updates / 60.0, 0.01);
  // The last game's own time, without the menus before it, is what the token's age is checked against.
  EXPECT_GT(pinned.gameUpdates, 0);
  EXPECT_LT(pinned.gameUpdates, pinned.updates);
  EXPECT_NEAR(pinned.gameSeconds, pinned.gameUpdates / 60.0, 0.01);

  const ReplayCheck damaged = CheckReplay(RealGame(), "not a replay at all");
  ASSERT_EQ(damaged.outcome, ReplayCheck::Outcome::kVerdict) << damaged.reason;
  EXPECT_EQ(damaged.status, 2);
}

// A stand-in "game" for the limits: a script doing what a hostile or broken file could
// make the game do.
std::string Script(const std::string& body) {
  const std::string path = ::testing::TempDir() + "zorblat-fake-game-" + std::to_string(getpid()) + ".sh";
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  chmod(path.c_str(), 0755);
  return path;
}

TEST(ReplayCheck, LimitsStopAProgramThatDoesNotEnd) {
  const struct {
    const char* what;
    std::string body;
    ReplayCheck::Outcome outcome;
  } cases[] = {
      // The wall-time kill reaches the sleeping grandchild too: the group goes.
      {"sleeps", "sleep 30 & wait", ReplayCheck::Outcome::kStopped},
      {"spins", "while :; do :; done", ReplayCheck::Outcome::kStopped},
      {"says nonsense", "echo '{\"status\":'", ReplayCheck::Outcome::kStopped},
      // Within the file size limit it would be taken.
      {"writes a large file",
       "head -c 100000000 /dev/zero > big && echo '{\"status\":0,\"seed\":1,\"updates\":1,\"seconds\":0,\"score\":1}'",
       ReplayCheck::Outcome::kStopped},
  };
  for (const auto& c : cases) {
    ReplayCheckSetup setup = RealGame();
    setup.game = Script(c.body);
    setup.limits.wallSeconds = 2;
    setup.limits.cpuSeconds = 1;
    setup.limits.fileSizeBytes = 1 << 20;
    const auto start = std::chrono::steady_clock::now();
    const ReplayCheck check = CheckReplay(setup, "x");
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(check.outcome, c.outcome) << c.what << ": " << check.reason;
    EXPECT_LT(took, 10) << c.what;  // a limit, not the script's own end (30 s)
  }
}

TEST(ReplayCheck, AGameThatCannotRunIsTheServersFaultAndLeavesNoFolder) {
  const std::string root = ::testing::TempDir() + "zorblat-check-root-" + std::to_string(getpid());
  std::filesystem::create_directories(root);
  ReplayCheckSetup setup = RealGame();
  setup.game = "/nonexistent/zorblat";
  setup.tempRoot = root;
  EXPECT_EQ(CheckReplay(setup, "x").outcome, ReplayCheck::Outcome::kBroken);
  setup = RealGame();
  setup.tempRoot = root;
  CheckReplay(setup, PinnedReplay("to-game-over.replay"));
  EXPECT_TRUE(std::filesystem::is_empty(root));  // each private folder removed, data link and all
  std::filesystem::remove_all(root);
}

}  // namespace
