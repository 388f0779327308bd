// Replays with the real executable: the pinned games play back headless to their
// recorded score and state hash, as CI runs them, saying nothing but how they ended; a
// game played in a window and recorded with --record plays back the same, also under
// another keyboard layout with remapped keys and the music on; --verify says each kind
// of outcome as one JSON object; a fatal signal leaves a crash replay named under the
// banner; a playback in a window takes each recorded window size and marks itself in
// the corner; and files that cannot be played are refused with status 2 and a line naming
// the file and the reason.
#include <gtest/gtest.h>

#include <algorithm>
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

#include <nlohmann/json.hpp>

#include "framework/fallback_text.h"
#include "framework/replay_reader.h"
#include "framework/replay_writer.h"
#include "game_session.h"
#include "host/command_line.h"
#include "host/replay_player.h"
#include "process.h"
#include "support/replay_files.h"
#include "support/temp_working_dir.h"

namespace {

const std::string kGame = std::string(ZORBLAT_BINARY_DIR) + "/zorblat";

struct Played {
  int status;
  std::string line;  // the line naming the replay
  std::string out;   // all it printed
};

// `zorblat --replay FILE --headless --replay-speed max` in the working directory.
Played PlayHeadlessProcess(const std::string& file) {
  int status = -1;
  const std::string out = RunCapture({kGame, "--replay", file, "--headless", "--replay-speed", "max"}, {}, &status);
  Played played{status, "", out};
  const std::string prefix = "Replay " + file + ": ";
  const size_t at = out.find(prefix);
  if (at != std::string::npos) played.line = out.substr(at + prefix.size(), out.find('\n', at) - at - prefix.size());
  return played;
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
    const ReplayRecord end = LastReplayRecord(path);
    ASSERT_EQ(end.kind, ReplayKind::kEnd);
    const Played played = PlayHeadlessProcess(path);
    EXPECT_EQ(played.status, kReplayMatched)
        << played.line << "\nIf the game was changed on purpose, re-record the pinned games: "
        << "bash scripts/record-replays.sh";
    EXPECT_EQ(played.line, "final score " + std::to_string(end.score) + ", state hash " + Hex(end.hash) +
                               " matched after " + std::to_string(end.updates) + " updates");
    // Without --verbose a headless playback says how it ended and nothing else.
    EXPECT_EQ(played.out, "Replay " + path + ": " + played.line + "\n");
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
       "format version " + std::to_string(kReplayFormatVersion + 1) + ", this game reads version " + std::to_string(kReplayFormatVersion)},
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

struct Verified {
  int status;
  std::string out;
  nlohmann::json json;  // null when the output was not one JSON object
};

// `zorblat --verify FILE --json` in the working directory.
Verified VerifyProcess(const std::string& file) {
  Verified verified;
  verified.out = RunCapture({kGame, "--verify", file, "--json"}, {}, &verified.status);
  // One object on one line, and nothing else on standard output.
  if (verified.out.find('\n') + 1 == verified.out.size()) {
    verified.json = nlohmann::json::parse(verified.out, nullptr, false);
    if (verified.json.is_discarded()) verified.json = nullptr;
  }
  return verified;
}

std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return name;
}

TEST_F(ReplayProcess, VerifySaysEachOutcomeAsOneJsonObject) {
  const std::string pinned = std::string(ZORBLAT_SOURCE_DIR) + "/tests/data/replays/pauses.replay";
  const ReplayRecord end = LastReplayRecord(pinned);
  ASSERT_EQ(end.kind, ReplayKind::kEnd);
  const ReplayFile file = LoadReplayFile(pinned);

  const Verified matched = VerifyProcess(pinned);
  ASSERT_FALSE(matched.json.is_null()) << matched.out;
  EXPECT_EQ(matched.status, kReplayMatched) << matched.out;
  EXPECT_EQ(matched.json["format"], kReplayFormatVersion);
  EXPECT_EQ(matched.json["version"], file.header.gameVersion);
  // The last game's seed (from the clock, in this unseeded run) and its own updates.
  EXPECT_EQ(matched.json["seeded"], false);
  EXPECT_TRUE(matched.json["seed"].is_number_unsigned());
  EXPECT_EQ(matched.json["updates"], end.updates);
  EXPECT_GT(matched.json["game_updates"].get<int64_t>(), 0);
  EXPECT_LT(matched.json["game_updates"].get<int64_t>(), end.updates);
  EXPECT_NEAR(matched.json["seconds"].get<double>(), end.updates / 60.0, 0.001);
  EXPECT_EQ(matched.json["score"], end.score);
  EXPECT_EQ(matched.json["hash_ok"], true);
  EXPECT_TRUE(matched.json["diverged_at"].is_null());

  // The trailer's state hash changed: the game went another way by the end.
  std::vector<uint8_t> tampered = file.bytes;
  tampered[tampered.size() - 5] ^= 0x40;  // inside the trailer's 4-byte hash
  const Verified diverged = VerifyProcess(Write("tampered.replay", tampered));
  ASSERT_FALSE(diverged.json.is_null()) << diverged.out;
  EXPECT_EQ(diverged.status, kReplayDiffered);
  EXPECT_EQ(diverged.json["hash_ok"], false);
  EXPECT_EQ(diverged.json["diverged_at"], end.updates);

  // Files refused before any of it is played: status 2, the reason, no updates.
  std::vector<uint8_t> header = file.bytes;
  header[5] ^= 0x01;  // the game version's length
  ReplayWriter endless;
  endless.Header(file.header);
  ReplayRecord update;
  update.kind = ReplayKind::kUpdate;
  for (long i = 0; i <= kVerifyMaxUpdates; ++i) endless.Record(update);
  ReplayRecord trailer;
  trailer.kind = ReplayKind::kEnd;
  trailer.updates = kVerifyMaxUpdates + 1;
  endless.Record(trailer);
  struct Refused {
    std::string file;
    std::string reason;  // its start
  } refused[] = {
      {Write("header.replay", header), "damaged: a damaged header ("},
      {std::string(ZORBLAT_SOURCE_DIR) + "/tests/fuzz/corpus/replay_fuzz/nan-pointer.replay",
       "damaged: a pointer position out of range"},
      {Write("cut.replay", {file.bytes.begin(), file.bytes.end() - 3}), "cut short after update "},
      {Write("endless.replay", endless.Bytes()), "refused: more than " + std::to_string(kVerifyMaxUpdates) + " updates"},
      {"missing.replay", "cannot be opened: "},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.file);
    const Verified verified = VerifyProcess(r.file);
    ASSERT_FALSE(verified.json.is_null()) << verified.out;
    EXPECT_EQ(verified.status, kReplayUnreadable);
    EXPECT_EQ(verified.json["reason"].get<std::string>().rfind(r.reason, 0), 0u) << verified.json["reason"];
    EXPECT_EQ(verified.json["updates"], 0);
    EXPECT_EQ(verified.json["hash_ok"], false);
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

  const ReplayRecord end = LastReplayRecord(file);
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

// Everything the game reads from outside is in the replay: a game recorded under a French
// keyboard layout (the title menu and the controls hint show Z Q S D), with its fire
// key moved in controls.conf, the music playing and a run seed, verifies headless,
// where no layout and no controls file of the recording's are to be had.
TEST(ReplayEndToEnd, AGameUnderAFrenchLayoutWithRemappedKeysAndMusicVerifies) {
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  const std::string file = session.dir() + "/french.replay";
  std::ofstream(session.dir() + "/controls.conf") << "fire = F, Enter\nforward = W, Up\n";
  GameSession::Launch launch;
  launch.args = {"--record", file, "--music", "--seed", "4242"};
  session.SetLaunch(launch);
  ASSERT_TRUE(session.Start(false));
  int status = -1;
  RunCapture({"setxkbmap", "-display", session.Display(), "fr"}, {}, &status);
  ASSERT_EQ(status, 0) << "setxkbmap could not set the French layout";
  std::this_thread::sleep_for(std::chrono::seconds(2));
  session.KeyHeld("f");  // the moved fire key starts a game
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  session.KeyFor("z", 0.5);  // AZERTY's Z sits at the W place: forward
  session.KeyHeld("f");
  session.KeyFor("Left", 0.3);
  session.KeyHeld("space");  // no longer fire
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_EQ(session.Close(), 0) << session.Errors();

  const ReplayFile recorded = LoadReplayFile(file);
  ASSERT_EQ(recorded.status, ReplayStatus::kOk) << recorded.problem;
  EXPECT_EQ(recorded.header.Setting("music"), "1");
  EXPECT_NE(recorded.header.Setting("controls").find("fire = F"), std::string::npos);
  // The layout was switched as the game started: its names are in the header or in a
  // record from the update where the game first saw them.
  std::string tables = recorded.header.Setting(kReplayKeyNamesSetting);
  {
    ReplayReader reader(recorded.bytes.data(), recorded.bytes.size());
    ReplayHeader header;
    ReplayRecord record;
    reader.ReadHeader(&header);
    while (reader.Next(&record) == ReplayStatus::kOk) {
      if (record.kind == ReplayKind::kKeyNames) tables += record.text;
    }
  }
  EXPECT_NE(("\n" + tables).find("\n87 z\n"), std::string::npos) << "the W place's name on the layout: " << tables;
  const ReplayRecord end = LastReplayRecord(file);
  ASSERT_EQ(end.kind, ReplayKind::kEnd);
  EXPECT_GT(end.updates, 200);

  // Played back where the controls file says otherwise: the recording's still hold.
  std::ofstream(session.dir() + "/controls.conf") << "fire = G\n";
  const std::string here = std::filesystem::current_path().string();
  std::filesystem::current_path(session.dir());
  const Verified verified = VerifyProcess(file);
  std::filesystem::current_path(here);
  ASSERT_FALSE(verified.json.is_null()) << verified.out;
  EXPECT_EQ(verified.status, kReplayMatched) << verified.out;
  EXPECT_EQ(verified.json["hash_ok"], true);
  EXPECT_EQ(verified.json["seed"], 4242);
  EXPECT_EQ(verified.json["seeded"], true);
  EXPECT_EQ(verified.json["updates"], end.updates);
  EXPECT_EQ(verified.json["score"], end.score);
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

  const ReplayRecord end = LastReplayRecord(named);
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

// The REPLAY mark's corner of a shot: its dark backing and its white letters are both
// there. The mark is the fallback font at two device pixels per font pixel (windows up
// to 1079 high), in the top-right corner.
bool ShowsReplayMark(const Screenshot& shot) {
  const int scale = std::max(2, shot.height() / 360);
  int dark = 0, white = 0;
  for (int y = 2 * scale; y < 2 * scale + kFallbackGlyphHeight * scale; ++y) {
    for (int x = shot.width() - 40 * scale; x < shot.width() - 4 * scale; ++x) {
      const Rgb p = shot.At(x, y);
      dark += p.r < 90 && p.g < 90 && p.b < 90;
      white += p.r > 230 && p.g > 230 && p.b > 230;
    }
  }
  return dark > 20 && white > 20;
}

// The bottom-right corner of a shot is black: no frame reaches it.
bool BlackCorner(const Screenshot& shot) {
  int black = 0;
  for (int y = shot.height() - 20; y < shot.height(); ++y) {
    for (int x = shot.width() - 20; x < shot.width(); ++x) {
      const Rgb p = shot.At(x, y);
      black += p.r < 8 && p.g < 8 && p.b < 8;
    }
  }
  return black > 200;
}

// Played in a window of another size, a recording shows whole: the window takes each
// recorded size as the playback reaches it (the pinned game goes to 1280 x 720, then to
// portrait 480 x 640, from a window that opens at 640 x 480), the frame fills it, and
// the REPLAY mark sits in its top-right corner.
TEST(ReplayEndToEnd, AWindowedPlaybackTakesEachRecordedSizeAndMarksItsCorner) {
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  const std::string file = std::string(ZORBLAT_SOURCE_DIR) + "/tests/data/replays/resizes.replay";
  GameSession::Launch launch;
  launch.args = {"--replay", file, "--replay-speed", "4"};
  session.SetLaunch(launch);
  ASSERT_TRUE(session.Start(false));
  session.MoveWindow(0, 0);  // the screen holds the window whole, for the shots
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1280, 720}, {480, 640}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    int w = 0, h = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline && session.WindowSize(&w, &h) && (w != width || h != height)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, height);
    // The first frame at the new size may take a moment to be drawn and shown.
    Screenshot shot;
    bool marked = false, filled = false;
    const auto shown = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!(marked && filled) && std::chrono::steady_clock::now() < shown) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      shot = session.Shot("replay-" + std::to_string(width));
      if (shot.width() != width || shot.height() != height) continue;
      marked = ShowsReplayMark(shot);
      filled = !BlackCorner(shot);
    }
    EXPECT_TRUE(marked) << "no REPLAY mark in the top-right corner";
    EXPECT_TRUE(filled) << "the bottom-right corner stays black: the frame does not fill the window";
  }
  session.Close();
}

}  // namespace
