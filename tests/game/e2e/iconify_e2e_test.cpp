// The real game iconified during play under a window manager: the state file is
// written while the window is away, and the game comes back paused.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "game_session.h"
#include "screens.h"
#include "waits.h"

namespace {

TEST(GameEndToEnd, IconifiedDuringPlaySavesAndComesBackPaused) {
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  if (!session.Start(/*trace=*/false, /*windowManager=*/true) && session.unavailable() == "openbox is not installed")
    GTEST_SKIP() << session.unavailable();
  ASSERT_TRUE(session.Running()) << session.unavailable();
  ASSERT_FALSE(SettledMenu(session, 30).empty()) << "the menu did not settle";
  const std::string state = session.dir() + "/.corvidstate";
  ASSERT_FALSE(std::filesystem::exists(state));

  session.KeyHeld("space");
  ASSERT_FALSE(ShotUntil(session, 10, "field", IsPlayfield).empty()) << "no game started";

  session.Iconify();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!std::filesystem::exists(state) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(std::filesystem::exists(state)) << "nothing was saved on iconify";

  session.Restore();
  EXPECT_FALSE(ShotUntil(session, 15, "restored", IsPauseMenu).empty()) << "the game did not come back paused";
  ASSERT_TRUE(session.Running());
  EXPECT_EQ(session.Close(), 0);
}

}  // namespace
