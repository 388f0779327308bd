// The installed game as a player meets it: the build installed into a temporary prefix
// that is then moved, run from an empty folder with a private XDG data folder. It must
// find its data in the moved prefix (the title menu shows, no file is missing), and
// when a game ends its state file goes to $XDG_DATA_HOME/zorblat/, owner-only, and
// nothing into the working folder. The layout and desktop files are checked by
// tests/desktop/installed_game_test.sh.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "game_session.h"
#include "host/state_file.h"
#include "process.h"
#include "screens.h"
#include "support/sanitized_build.h"
#include "waits.h"


namespace {

namespace fs = std::filesystem;

// A temporary folder removed with the test.
struct Scratch {
  Scratch() {
    char name[] = "/tmp/zorblat-installed-XXXXXX";
    if (mkdtemp(name)) path = name;
  }
  ~Scratch() {
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
  }
  std::string path;
};

bool WaitForFile(const std::string& path, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!fs::exists(path)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

TEST(InstalledGameEndToEnd, ReachesTheTitleMenuAndKeepsItsStateInTheXdgDataFolder) {
#ifdef ZORBLAT_SANITIZED
  GTEST_SKIP() << "judges what a user installs; a sanitized build's programs are not that";
#endif
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  const std::string cmake = FindProgram("cmake");
  if (cmake.empty()) GTEST_SKIP() << "cmake is not installed";
  if (!fs::is_directory(std::string(ZORBLAT_SOURCE_DIR) + "/data")) GTEST_SKIP() << "no generated data/ to install";

  Scratch scratch;
  ASSERT_FALSE(scratch.path.empty());
  int status = -1;
  RunCapture({cmake, "--install", ZORBLAT_BINARY_DIR, "--prefix", scratch.path + "/first"}, {}, &status);
  ASSERT_EQ(status, 0) << "cmake --install";
  // A relocated install must still find its data.
  const std::string prefix = scratch.path + "/moved";
  fs::rename(scratch.path + "/first", prefix);
  const std::string elsewhere = scratch.path + "/elsewhere", xdg = scratch.path + "/xdg";
  const std::string xdgConfig = scratch.path + "/xdg-config";
  fs::create_directory(elsewhere);
  fs::create_directory(xdg);

  GameSession::Launch launch;
  launch.program = prefix + "/games/zorblat";
  launch.workingDir = elsewhere;
  launch.env = {"XDG_DATA_HOME=" + xdg, "XDG_CONFIG_HOME=" + xdgConfig};
  session.SetLaunch(launch);
  ASSERT_TRUE(session.Start(/*trace=*/false)) << session.unavailable() << session.Errors();

  const Screenshot menu = SettledMenu(session, 60);
  ASSERT_TRUE(IsTitleMenu(menu)) << "the installed game did not reach its title menu";
  const std::string said = session.Output() + session.Errors();
  EXPECT_EQ(said.find("could not load"), std::string::npos) << said;

  // The game first saves when a game ends: start one, quit it from the pause menu, and
  // the title menu it hands back to files the score.
  ASSERT_EQ(PlayAndQuitOneGame(session), "");

  const std::string state = xdg + "/zorblat/" + kStateFileName;
  ASSERT_TRUE(WaitForFile(state, 30)) << "no state file at " << state;
  struct stat info {};
  ASSERT_EQ(stat(state.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 077, 0u) << "the state file is open to others: " << std::oct << (info.st_mode & 0777);
  EXPECT_GT(info.st_size, 0);
  EXPECT_TRUE(fs::is_empty(elsewhere)) << "the game wrote into its working folder";

  ASSERT_TRUE(session.Running());
  EXPECT_EQ(session.Close(), 0);
  EXPECT_TRUE(fs::is_empty(elsewhere)) << "the game wrote into its working folder on closing";
  // The window's place is kept in the user's config folder, owner-only.
  const std::string place = xdgConfig + "/zorblat/zorblat-window.conf";
  ASSERT_EQ(stat(place.c_str(), &info), 0) << "no window place at " << place;
  EXPECT_EQ(info.st_mode & 0777, 0600u) << std::oct << (info.st_mode & 0777);
}

}  // namespace
