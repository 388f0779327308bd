// The real game against a hostile start and a shared state folder: a FIFO in place of
// the state file, a device or a huge file given as gamepad mappings, stop signals from
// the first instant on, two copies filing games into one file, and a state file that
// cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game_session.h"
#include "screens.h"
#include "support/sanitized_build.h"
#include "waits.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Starts the game as launch says and expects its window within `seconds` (more in a
// sanitized build), then closes it. Returns what it said on standard error.
std::string WindowAndClose(GameSession& session, const GameSession::Launch& launch, double seconds) {
  session.SetLaunch(launch);
  const Clock::time_point start = Clock::now();
  EXPECT_TRUE(session.Start(/*trace=*/false)) << session.Errors();
  EXPECT_LT(Since(start), seconds * kSanitizedSlowdown);
  EXPECT_TRUE(session.Running());
  EXPECT_EQ(session.Close(), 0);
  return session.Errors();
}

TEST(StartupEndToEnd, AFifoStateFileGivesAWindowAtOnce) {
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  ASSERT_EQ(mkfifo((session.dir() + "/.corvidstate").c_str(), 0600), 0);
  const std::string errors = WindowAndClose(session, {}, 10);
  EXPECT_EQ(CountOf(errors, "Zorblat: .corvidstate is not a regular file and was not read\n"), 1) << errors;
}

TEST(StartupEndToEnd, ADeviceAsGamepadMappingsIsNotReadByOptionOrEnvironment) {
  for (bool option : {true, false}) {
    SCOPED_TRACE(option ? "option" : "environment");
    GameSession session;
    if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
    GameSession::Launch launch;
    if (option) {
      launch.args = {"--gamepad-mappings", "/dev/zero"};
    } else {
      launch.env = {"ZORBLAT_GAMEPAD_MAPPINGS=/dev/zero"};
    }
    const std::string errors = WindowAndClose(session, launch, 10);
    EXPECT_EQ(CountOf(errors, "the gamepad mappings file /dev/zero is not a regular file and was not read\n"), 1)
        << errors;
  }
}

// Lines of distinct controllers, as a generated database would hold them.
void WriteMappings(const std::string& path, size_t bytes) {
  std::ofstream out(path, std::ios::binary);
  char line[160];
  for (size_t written = 0, n = 0; written < bytes; ++n) {
    int length = std::snprintf(line, sizeof line,
                               "03000000%024zx,Pad %zu,a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,platform:Linux,\n", n, n);
    out.write(line, length);
    written += static_cast<size_t>(length);
  }
}

TEST(StartupEndToEnd, LargeGamepadMappingFilesStillGiveAWindowWithinSeconds) {
  struct Case {
    const char* what;
    size_t bytes;
    const char* says;
  } cases[] = {
      {"20 MB", 20u * 1024 * 1024, "is larger than 2097152 bytes and was not read\n"},
      {"just under the size cap, many controllers", 2u * 1024 * 1024 - 200,
       "only the first 4000 controllers of the gamepad mappings file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameSession session;
    if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
    const std::string file = session.dir() + "/mappings.txt";
    WriteMappings(file, c.bytes);
    GameSession::Launch launch;
    launch.args = {"--gamepad-mappings", file};
    const std::string errors = WindowAndClose(session, launch, 10);
    EXPECT_EQ(CountOf(errors, c.says), 1) << errors;
  }
}

// True once the process blocks SIGTERM and SIGINT (its /proc status lists them in
// SigBlk): from then on the stop signals are the game's. Before that the process is
// still being loaded, and no code of ours runs yet.
bool WaitForStopSignalsTaken(pid_t pid, double seconds) {
  const Clock::time_point start = Clock::now();
  const unsigned long long wanted = (1ull << (SIGTERM - 1)) | (1ull << (SIGINT - 1));
  while (Since(start) < seconds) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("SigBlk:", 0) != 0) continue;
      if ((std::stoull(line.substr(7), nullptr, 16) & wanted) == wanted) return true;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

// A stop at any moment of start-up and loading ends the game with status 0: as soon as
// the game has taken the signals over, before the window exists, while it opens, and
// while the loading screen shows.
TEST(StartupEndToEnd, StopSignalsDuringStartUpAndLoadingEndTheGameWithStatusZero) {
  for (int signal : {SIGTERM, SIGINT}) {
    for (double delay : {0.0, 0.05, 0.2, -1.0}) {
      SCOPED_TRACE(std::string(strsignal(signal)) + " after " + (delay < 0 ? "the window" : std::to_string(delay)));
      GameSession session;
      if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
      GameSession::Launch launch;
      launch.waitForWindow = delay < 0;
      session.SetLaunch(launch);
      ASSERT_TRUE(session.Start(/*trace=*/false));
      if (delay >= 0) {
        ASSERT_TRUE(WaitForStopSignalsTaken(session.pid(), 10));
      }
      if (delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
      const Clock::time_point sent = Clock::now();
      EXPECT_EQ(session.Signal(signal, 10), 0) << session.Errors();
      EXPECT_LT(Since(sent), 6.0);
    }
  }
}

// The second score table as the menu shows it: best and recent interleaved after the
// settings (26 fields), the badges (9) and the first table (21).
constexpr int kShownTableAt = 26 + 9 + 21;

std::vector<int> Fields(const std::string& text) {
  std::vector<int> numbers;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, '|')) numbers.push_back(std::atoi(part.c_str()));
  return numbers;
}

// Starts a game from the settled menu and quits it through the pause menu, back to
// the menu: one finished game, filed and saved.
void PlayOneGame(GameSession& session) {
  ASSERT_FALSE(SettledMenu(session, 40).empty()) << "the menu did not settle";
  ASSERT_EQ(PlayAndQuitOneGame(session), "");
}

TEST(StartupEndToEnd, TwoCopiesInOneFolderBothKeepTheirFinishedGames) {
  GameSession first, second;
  if (!first.unavailable().empty()) GTEST_SKIP() << first.unavailable();
  ASSERT_TRUE(second.unavailable().empty());
  // Both run in the first one's folder: one state file, read by both at start.
  std::string seeded = "0|0|0|0|0|1|0|0|0|0|64|64|10|0|0|0|0|0|0|0|0|0|0|0|0|1469|";
  for (int i = 0; i < 9 + 21; ++i) seeded += "0|";
  seeded += "90|70|0|60|";
  for (int i = 0; i < 16; ++i) seeded += "0|";
  seeded += std::to_string(4 * 90 + 4 * 70 + 5 * 60) + "|";
  for (int i = 0; i < 21; ++i) seeded += "0|";
  std::ofstream(first.dir() + "/.corvidstate", std::ios::binary) << seeded;
  GameSession::Launch shared;
  shared.workingDir = first.dir();
  second.SetLaunch(shared);
  ASSERT_TRUE(first.Start(/*trace=*/false));
  ASSERT_TRUE(second.Start(/*trace=*/false));

  PlayOneGame(first);
  PlayOneGame(second);
  EXPECT_EQ(first.Close(), 0);
  EXPECT_EQ(second.Close(), 0);

  // Each copy's game is one new recent score ahead of the seeded 70 and 60: with only the
  // last writer's games kept, 70 would be second.
  const std::vector<int> saved = Fields(ReadFile(first.dir() + "/.corvidstate"));
  ASSERT_GE(saved.size(), static_cast<size_t>(kShownTableAt + 21));
  EXPECT_EQ(saved[kShownTableAt + 2 * 2 + 1], 70);
  EXPECT_EQ(saved[kShownTableAt + 2 * 3 + 1], 60);
  EXPECT_EQ(saved[kShownTableAt + 0], std::max(90, std::max(saved[kShownTableAt + 1], saved[kShownTableAt + 3])));
}

// A state file the game cannot write (here a folder stands in its place, which binds
// root too): the reason is said once on standard error however often the game saves,
// and the player sees the red bar when the game comes back.
TEST(StartupEndToEnd, AStateFileThatCannotBeWrittenIsSaidOnceAndShownInTheWindow) {
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  ASSERT_EQ(mkdir((session.dir() + "/.corvidstate").c_str(), 0700), 0);
  ASSERT_EQ(mkdir((session.dir() + "/.corvidstate/keep").c_str(), 0700), 0);
  if (!session.Start(/*trace=*/false, /*windowManager=*/true) && session.unavailable() == "openbox is not installed")
    GTEST_SKIP() << session.unavailable();
  ASSERT_TRUE(session.Running()) << session.unavailable();
  ASSERT_FALSE(SettledMenu(session, 40).empty()) << "the menu did not settle";

  // Each iconify saves; each save fails.
  Screenshot bar;
  for (int round = 0; round < 2; ++round) {
    session.Iconify();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    session.Restore();
    bar = ShotUntil(session, 10, "save failed", [](const Screenshot& s) {
      const Rgb c = s.At(s.width() / 2, 4);
      return c.r > 150 && c.g < 60 && c.b < 60;
    });
    EXPECT_FALSE(bar.empty()) << "no red bar after round " << round;
  }
  const std::string errors = session.Errors();
  EXPECT_EQ(CountOf(errors, "Zorblat: could not save the game to .corvidstate: Is a directory\n"), 1) << errors;
  EXPECT_EQ(CountOf(errors, "could not save"), 1) << errors;
  EXPECT_EQ(session.Close(), 0);
}

}  // namespace
