// Replays with the real executable: the pinned games play back headless to their
// recorded score and state hash, as CI runs them; a game played in a window and
// recorded with --record plays back the same; a fatal signal leaves a crash replay
// named under the banner; and files that cannot be played are refused with status 2
// and a line naming the file and the reason.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "framework/replay_reader.h"
#include "game_session.h"
#include "host/replay_player.h"
#include "process.h"
#include "support/temp_working_dir.h"

namespace {

const std::string kGame = std::string(ZORBLAT_BINARY_DIR) + "/zorblat";

struct Played {
  int status;
  std::string line;  // the line naming the replay
};

// `zorblat --replay FILE --headless --replay-speed max` in the working directory.
Played PlayHeadlessProcess(const std::string& file) {
  int status = -1;
  const std::string out = RunCapture({kGame, "--replay", file, "--headless", "--replay-speed", "max"}, {}, &status);
  Played played{status, ""};
  const std::string prefix = "Replay " + file + ": ";
  const size_t at = out.find(prefix);
  if (at != std::string::npos) played.line = out.substr(at + prefix.size(), out.find('\n', at) - at - prefix.size());
  return played;
}

// The trailer of a replay that plays to its end.
ReplayRecord Trailer(const std::string& path) {
  const ReplayFile file = LoadReplayFile(path);
  ReplayReader reader(file.bytes.data(), file.bytes.size());
  ReplayHeader header;
  ReplayRecord record, last;
  if (reader.ReadHeader(&header) == ReplayStatus::kOk) {
    while (reader.Next(&record) == ReplayStatus::kOk) last = record;
  }
  return last;
}

std::string Hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}

class ReplayProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    const std::string data = GameSession::DataDir(&why);
    if (data.empty()) GTEST_SKIP() << why;
    std::filesystem::create_directory_symlink(data, "data");
  }
  TempWorkingDir dir;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The pinned games save scores (at game over, when iconified); a playback takes what the
// recording's saves read and reported, and leaves the player's own state file alone.
TEST_F(ReplayProcess, PinnedGamesPlayBackHeadlessToTheirScoreAndHash) {
  const std::filesystem::path folder = std::filesystem::path(ZORBLAT_SOURCE_DIR) / "tests/data/replays";
  const std::string state = "0|1|2|not my scores|";
  std::ofstream(".corvidstate", std::ios::binary) << state;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".replay") continue;
    ++files;
    const std::string path = entry.path().string();
    SCOPED_TRACE(path);
    const ReplayRecord end = Trailer(path);
    ASSERT_EQ(end.kind, ReplayKind::kEnd);
    const Played played = PlayHeadlessProcess(path);
    EXPECT_EQ(played.status, kReplayMatched) << played.line;
    EXPECT_EQ(played.line, "final score " + std::to_string(end.score) + ", state hash " + Hex(end.hash) +
                               " matched after " + std::to_string(end.updates) + " updates");
  }
  EXPECT_GE(files, 4) << "the pinned games are missing from " << folder;
  EXPECT_EQ(ReadAll(".corvidstate"), state);
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) entries += entry.path().filename() != "data";
  EXPECT_EQ(entries, 1) << "a playback left files behind";
}

TEST_F(ReplayProcess, FilesThatCannotBePlayedAreRefusedWithTheirReason) {
  const std::string pinned = std::string(ZORBLAT_SOURCE_DIR) + "/tests/data/replays/to-game-over.replay";
  const ReplayFile good = LoadReplayFile(pinned);
  ASSERT_EQ(good.status, ReplayStatus::kOk);
  auto write = [](const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return name;
  };
  std::vector<uint8_t> newer = good.bytes;
  newer[4] = kReplayFormatVersion + 1;
  struct Case {
    std::string file;
    std::string line;  // its start
  } cases[] = {
      {write("newer.replay", newer),
       "format version " + std::to_string(kReplayFormatVersion + 1) + ", this game reads version 1"},
      {write("text.replay", {'h', 'e', 'l', 'l', 'o', '\n'}), "damaged: not a replay file"},
      {write("empty.replay", {}), "empty"},
      {write("header.replay", {good.bytes.begin(), good.bytes.begin() + 10}), "cut short in the header"},
      {write("half.replay", {good.bytes.begin(), good.bytes.begin() + good.bytes.size() / 2}),
       "cut short after update "},
      {write("garbage-after.replay", [&] {
         std::vector<uint8_t> bytes = good.bytes;
         bytes.push_back(0x01);
         return bytes;
       }()),
       "damaged: bytes after the end at byte "},
      {"missing.replay", "cannot be opened: No such file or directory"},
      {".", "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Played played = PlayHeadlessProcess(c.file);
    EXPECT_EQ(played.status, kReplayUnreadable);
    EXPECT_EQ(played.line.rfind(c.line, 0), 0u) << played.line;
  }
}

TEST(ReplayEndToEnd, AGameRecordedInTheWindowPlaysBackHeadlessTheSame) {
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  const std::string file = session.dir() + "/played.replay";
  GameSession::Launch launch;
  launch.args = {"--record", file};
  session.SetLaunch(launch);
  ASSERT_TRUE(session.Start(false));
  std::this_thread::sleep_for(std::chrono::seconds(2));  // the loader and the title menu
  session.KeyHeld("space");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  session.KeyFor("Up", 0.5);
  session.KeyHeld("space");
  session.KeyFor("Left", 0.3);
  session.Click(100, 100);
  session.Resize(800, 600);
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  session.KeyHeld("space");
  session.KeyHeld("Escape");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_EQ(session.Close(), 0) << session.Errors();

  const ReplayRecord end = Trailer(file);
  ASSERT_EQ(end.kind, ReplayKind::kEnd) << "no trailer in " << file;
  EXPECT_GT(end.updates, 200);
  const std::string here = std::filesystem::current_path().string();
  std::filesystem::current_path(session.dir());
  const Played played = PlayHeadlessProcess(file);
  std::filesystem::current_path(here);
  EXPECT_EQ(played.status, kReplayMatched) << played.line;
  EXPECT_EQ(played.line, "final score " + std::to_string(end.score) + ", state hash " + Hex(end.hash) +
                             " matched after " + std::to_string(end.updates) + " updates");
}

// Killed outright, the game leaves what it flushed: a replay that plays up to its last
// flush (about a second of play before the kill) and says it was cut short.
TEST(ReplayEndToEnd, AKilledGameLeavesAReplayCutShortAtItsLastFlush) {
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  const std::string file = session.dir() + "/killed.replay";
  GameSession::Launch launch;
  launch.args = {"--record", file};
  session.SetLaunch(launch);
  ASSERT_TRUE(session.Start(false));
  std::this_thread::sleep_for(std::chrono::seconds(2));
  session.KeyHeld("space");
  std::this_thread::sleep_for(std::chrono::seconds(2));
  session.Signal(SIGKILL);
  const std::string here = std::filesystem::current_path().string();
  std::filesystem::current_path(session.dir());
  const Played played = PlayHeadlessProcess(file);
  std::filesystem::current_path(here);
  EXPECT_EQ(played.status, kReplayUnreadable) << played.line;
  EXPECT_EQ(played.line.rfind("cut short after update ", 0), 0u) << played.line;
  const int updates = std::atoi(played.line.c_str() + std::strlen("cut short after update "));
  EXPECT_GE(updates, 120) << played.line;  // a flush each second of play
}

TEST(ReplayEndToEnd, AFatalSignalLeavesACrashReplayNamedUnderTheBanner) {
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  ASSERT_TRUE(session.Start(false));
  std::this_thread::sleep_for(std::chrono::seconds(2));
  session.KeyHeld("space");
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(session.Signal(SIGSEGV), 255);  // the debugger protocol reads end of file
  const std::string out = session.Output();
  const std::string banner = "Corvid Runtime Error : Memory access violation\n\nReplay of this game: ";
  const size_t at = out.find(banner);
  ASSERT_NE(at, std::string::npos) << out;
  const std::string named = out.substr(at + banner.size(), out.find('\n', at + banner.size()) - at - banner.size());
  EXPECT_EQ(std::filesystem::path(named).parent_path(), std::filesystem::path(session.dir()));
  EXPECT_EQ(std::filesystem::path(named).filename().string().rfind("zorblat-crash-", 0), 0u) << named;

  const ReplayRecord end = Trailer(named);
  ASSERT_EQ(end.kind, ReplayKind::kEnd) << named;
  EXPECT_EQ(end.ending, ReplayEnding::kSignal);
  EXPECT_EQ(end.value, SIGSEGV);
  EXPECT_GT(end.updates, 60);
  // The signal came from outside, so the game itself plays on past it, and says so.
  const std::string here = std::filesystem::current_path().string();
  std::filesystem::current_path(session.dir());
  const Played played = PlayHeadlessProcess(named);
  std::filesystem::current_path(here);
  EXPECT_EQ(played.status, kReplayDiffered) << played.line;
  EXPECT_NE(played.line.find("the recording ended in a fatal signal"), std::string::npos) << played.line;
}

}  // namespace
