// Replays of the real game, recorded and played back in this process on the headless
// devices with the generated assets: the same game comes out the same; a game that
// goes another way is caught where it does; a cut file plays as far as it goes; and a
// runtime error leaves a crash replay that reproduces it. A game on remapped controls
// plays back on the controls it was recorded with, whatever controls.conf says, and
// never writes that file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devices/input.h"
#include "e2e/game_session.h"
#include "framework/replay_reader.h"
#include "framework/replay_writer.h"
#include "game/key_bindings.h"
#include "host/controls_store.h"
#include "host/settings_store.h"
#include "host/replay_player.h"
#include "host/replay_tap.h"
#include "runtime/errors.h"
#include "support/autoplayer.h"
#include "support/child_process.h"
#include "support/headless_game.h"
#include "support/temp_working_dir.h"

namespace {

// controls.conf in the working directory: its text, or nothing when there is no file.
std::optional<std::string> ControlsFile() {
  std::ifstream in(kControlsFileName, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PutControlsFile(const std::optional<std::string>& text) {
  std::filesystem::remove(kControlsFileName);
  if (text) std::ofstream(kControlsFileName, std::ios::binary) << *text;
}

// settings.conf in the working directory, the same way.
std::optional<std::string> SettingsFile() {
  std::ifstream in(kSettingsFileName, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PutSettingsFile(const std::optional<std::string>& text) {
  std::filesystem::remove(kSettingsFileName);
  if (text) std::ofstream(kSettingsFileName, std::ios::binary) << *text;
}

// The bot's hands with its throw key moved from Space to F.
class FireOnF : public PlayerPort {
 public:
  explicit FireOnF(HeadlessGame& game) : game_(game) {}
  rt_ZAP_MyApp* Game() override { return game_.Game(); }
  void KeyDown(int key) override { game_.KeyDown(key == kKeySpace ? 'F' : key); }
  void KeyUp(int key) override { game_.KeyUp(key == kKeySpace ? 'F' : key); }
  void MouseMove(int x, int y) override { game_.MouseMove(x, y); }
  void MouseDown() override { game_.MouseDown(); }
  void MouseUp() override { game_.MouseUp(); }

 private:
  HeadlessGame& game_;
};

// The same replay with its header's settings replaced.
std::vector<uint8_t> WithSettings(const std::vector<uint8_t>& bytes, const std::string& settings) {
  ReplayReader reader(bytes.data(), bytes.size());
  ReplayHeader header;
  EXPECT_EQ(reader.ReadHeader(&header), ReplayStatus::kOk);
  ReplayWriter old, changed;
  old.Header(header);
  header.settings = settings;
  changed.Header(header);
  std::vector<uint8_t> out(changed.Data(), changed.Data() + changed.Size());
  out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(old.Size()), bytes.end());
  return out;
}

std::string SettingsOf(const std::vector<uint8_t>& bytes) {
  ReplayReader reader(bytes.data(), bytes.size());
  ReplayHeader header;
  reader.ReadHeader(&header);
  return header.settings;
}

class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    const std::string data = GameSession::DataDir(&why);
    if (data.empty()) GTEST_SKIP() << why;
    std::filesystem::create_directory_symlink(data, "data");
  }

  // The automatic player for `updates` updates, the window resized at update 200 and
  // iconified at 300 (the back key then closes the pause menu it comes back with).
  std::vector<uint8_t> RecordBotGame(int updates, int* score, rt_ZAP_MyApp* (*make)() = nullptr,
                                     const std::string& crashPath = "") {
    HeadlessGame game(640, 480, true, crashPath, make);
    game.Create();
    AutoPlayer bot(game, 42);
    for (int u = 0; u < updates; ++u) {
      if (u == 200) game.Resize(1024, 768);
      if (u == 300) {
        bot.ReleaseAll();
        game.Iconify();
        game.window.now += 3;
        game.Restore();
      }
      if (u == 340) game.KeyDown(kKeyEscape);
      if (u == 348) game.KeyUp(kKeyEscape);
      if (u < 300 || u > 360) bot.Step();
      game.Frame();
    }
    game.Finish();
    if (score) *score = game.game->f_score;
    return game.Replay();
  }

  // The bot with F for Space for `updates` updates, after `before` (which may work the
  // menus) has run on the created game.
  // *recorded is every update in the replay.
  std::vector<uint8_t> RecordFireOnFGame(int updates, int* score, int64_t* recorded,
                                         void (*before)(HeadlessGame&) = nullptr) {
    HeadlessGame game(640, 480, true);
    game.Create();
    if (before) before(game);
    FireOnF hands(game);
    AutoPlayer bot(hands, 7);
    for (int u = 0; u < updates; ++u) {
      bot.Step();
      game.Frame();
    }
    EXPECT_GT(bot.throwsPressed, 0);
    game.Finish();
    *score = game.game->f_score;
    *recorded = game.recorder->UpdatesRecorded();
    return game.Replay();
  }

  // Plays bytes back with each controls.conf in place (nullopt: none): every playback
  // matches the recording to its score, and leaves the file as it was.
  void ExpectSamePlaybackWhateverTheControlsFile(const std::vector<uint8_t>& bytes, int score, int64_t updates) {
    const std::optional<std::string> files[] = {std::nullopt, std::string("fire = Space\n"),
                                                std::string("fire = F\nforward = Q\n"), std::string("junk\n")};
    for (const auto& file : files) {
      SCOPED_TRACE(file ? *file : "no controls.conf");
      PutControlsFile(file);
      const PlaybackResult played = PlayHeadless(bytes);
      EXPECT_EQ(played.status, kReplayMatched) << played.report;
      EXPECT_EQ(played.updates, updates);
      EXPECT_EQ(played.report.rfind("final score " + std::to_string(score) + ", state hash ", 0), 0u)
          << played.report;
      EXPECT_EQ(ControlsFile(), file);
    }
  }

  TempWorkingDir dir;
};

TEST_F(ReplayTest, ARecordedGamePlaysBackToTheSameScoreAndStateHash) {
  int score = -1;
  const std::vector<uint8_t> bytes = RecordBotGame(1500, &score);
  const PlaybackResult played = PlayHeadless(bytes);
  EXPECT_EQ(played.status, kReplayMatched) << played.report;
  EXPECT_EQ(played.updates, 1500);
  EXPECT_EQ(played.report.rfind("final score " + std::to_string(score) + ", state hash ", 0), 0u) << played.report;
  EXPECT_NE(played.report.find(" matched after 1500 updates"), std::string::npos) << played.report;
}

// What a page's "Save replay" button gives: the run so far, ended as the game stands
// between two updates, while the recording goes on. It plays back to that moment, also
// one record at a time as a page's frames play it; the whole run still plays to its end.
TEST_F(ReplayTest, ASnapshotMidGamePlaysBackToTheGameAsItStoodWhileRecordingGoesOn) {
  HeadlessGame game(640, 480, true);
  EXPECT_TRUE(game.recorder->Snapshot().empty()) << "a replay before the game was created";
  game.Create();
  AutoPlayer bot(game, 42);
  std::vector<uint8_t> snapshot;
  int scoreThen = -1;
  for (int u = 0; u < 1500; ++u) {
    if (u == 1000) {
      snapshot = game.recorder->Snapshot();
      scoreThen = game.game->f_score;
    }
    bot.Step();
    game.Frame();
  }
  EXPECT_GT(scoreThen, 0) << "the bot scored nothing, so the score shows nothing";
  EXPECT_NE(game.game->f_score, scoreThen) << "the game did not move on after the snapshot";
  game.Finish();
  EXPECT_EQ(game.recorder->Snapshot(), game.Replay()) << "a finished replay is given as it is";

  for (Playback how : {Playback::kWhole, Playback::kStepped}) {
    SCOPED_TRACE(how == Playback::kWhole ? "whole" : "stepped");
    const PlaybackResult then = PlayHeadless(snapshot, nullptr, how);
    EXPECT_EQ(then.status, kReplayMatched) << then.report;
    EXPECT_EQ(then.updates, 1000);
    EXPECT_EQ(then.report.rfind("final score " + std::to_string(scoreThen) + ", state hash ", 0), 0u) << then.report;
    EXPECT_EQ(then.misjudged, 0);
    const PlaybackResult whole = PlayHeadless(game.Replay(), nullptr, how);
    EXPECT_EQ(whole.status, kReplayMatched) << whole.report;
    EXPECT_EQ(whole.updates, 1500);
    EXPECT_EQ(whole.misjudged, 0);
  }
}

// The same game but for one point more at update 130: the hash after update 180 (the
// first compared after the change) says so.
struct OffByOneGame : rt_ZAP_MyApp {
  int updates = 0;
  int m_OnUpdate() override {
    rt_ZAP_MyApp::m_OnUpdate();
    if (++updates == 130) f_score += 1;
    return 0;
  }
};
rt_ZAP_MyApp* MakeOffByOneGame() { return gc_new<OffByOneGame>(); }

TEST_F(ReplayTest, AGameThatGoesAnotherWayIsCaughtAtTheNextStateHash) {
  const std::vector<uint8_t> bytes = RecordBotGame(400, nullptr);
  const PlaybackResult played = PlayHeadless(bytes, MakeOffByOneGame);
  EXPECT_EQ(played.status, kReplayDiffered);
  EXPECT_EQ(played.report.rfind("went another way at update 180: state hash ", 0), 0u) << played.report;
  EXPECT_EQ(played.updates, 180);
}

TEST_F(ReplayTest, ACutReplayPlaysUpToItsLastCompleteUpdateAndSaysSo) {
  const std::vector<uint8_t> bytes = RecordBotGame(400, nullptr);
  for (size_t keep : {bytes.size() / 3, bytes.size() - 1}) {
    SCOPED_TRACE("kept " + std::to_string(keep) + " of " + std::to_string(bytes.size()) + " bytes");
    const PlaybackResult played = PlayHeadless({bytes.begin(), bytes.begin() + keep});
    EXPECT_EQ(played.status, kReplayUnreadable);
    EXPECT_EQ(played.report.rfind("cut short after update " + std::to_string(played.updates) + "; played ", 0), 0u)
        << played.report;
    EXPECT_GT(played.updates, 0);
    EXPECT_LE(played.updates, 400);
  }
}

// A game left running for days stops being recorded at the recorder's limit, and what
// was kept plays back as a replay cut short there.
TEST_F(ReplayTest, ARecordingStopsAtItsLimitAndPlaysBackAsCutShort) {
  HeadlessGame game(640, 480, false);
  game.recorder = std::make_unique<ReplayRecorder>(ReplayHeader{}, "", 4000);
  replay_tap = game.recorder.get();
  game.Create();
  AutoPlayer bot(game, 3);
  for (int u = 0; u < 3000; ++u) {
    bot.Step();
    game.Frame();
  }
  game.Finish();  // no trailer after the limit
  const std::vector<uint8_t> bytes = game.Replay();
  EXPECT_GE(bytes.size(), 4000u);
  EXPECT_LT(bytes.size(), 4000u + 200);  // the limit and the one record that crossed it
  EXPECT_LT(game.recorder->UpdatesRecorded(), 3000);
  const PlaybackResult played = PlayHeadless(bytes);
  EXPECT_EQ(played.status, kReplayUnreadable);
  EXPECT_EQ(played.report.rfind("cut short after update ", 0), 0u) << played.report;
  EXPECT_EQ(played.updates, game.recorder->UpdatesRecorded());
}

// Stops with a runtime error in its 150th update, as a fault in the game would.
struct FailingGame : rt_ZAP_MyApp {
  int updates = 0;
  int m_OnUpdate() override {
    rt_ZAP_MyApp::m_OnUpdate();
    if (++updates == 150) Error(String("boom"));
    return 0;
  }
};
rt_ZAP_MyApp* MakeFailingGame() { return gc_new<FailingGame>(); }

TEST_F(ReplayTest, ARuntimeErrorLeavesACrashReplayThatReproducesIt) {
  const std::string crashPath = dir.path() + "/zorblat-crash-test.replay";
  const ChildResult crashed = RunChild([&] {
    dbg_crash_hook = ReplayCrashHook;
    RecordBotGame(300, nullptr, MakeFailingGame, crashPath);
  });
  EXPECT_EQ(crashed.status, 255);  // the debugger protocol read end of file
  EXPECT_NE(crashed.out.find("Corvid Runtime Error : boom\n\nReplay of this game: " + crashPath + "\n"),
            std::string::npos)
      << crashed.out;
  ASSERT_TRUE(std::filesystem::exists(crashPath));
  const ReplayFile file = LoadReplayFile(crashPath);
  ASSERT_EQ(file.status, ReplayStatus::kOk) << file.problem;

  // The same game crashes at the same update, and the playback says it matched.
  const ChildResult again = RunChild([&] {
    dbg_crash_hook = ReplayCrashHook;
    PlayHeadless(file.bytes, MakeFailingGame);
  });
  EXPECT_EQ(again.status, kReplayMatched) << again.out;
  EXPECT_NE(again.out.find(": ended with the recorded runtime error: boom at update 150"), std::string::npos)
      << again.out;

  // A game without the fault plays through and says it did not end the same way.
  const PlaybackResult fixed = PlayHeadless(file.bytes);
  EXPECT_EQ(fixed.status, kReplayDiffered);
  EXPECT_NE(fixed.report.find("the recording ended in a runtime error (boom)"), std::string::npos) << fixed.report;
  EXPECT_EQ(fixed.updates, 150);
}

// Recorded with fire on F from controls.conf: the replay keeps the file's text, so the
// game plays back the same on any controls.conf, and without it (an older file, or
// the key dropped) the F presses do nothing and the playback goes another way.
TEST_F(ReplayTest, AGameOnRemappedKeysPlaysBackOnTheControlsItWasRecordedWith) {
  PutControlsFile(std::string("# mine\nfire = F\n"));
  int score = -1;
  int64_t updates = 0;
  const std::vector<uint8_t> bytes = RecordFireOnFGame(900, &score, &updates);
  ReplayHeader header;
  header.settings = SettingsOf(bytes);
  EXPECT_EQ(header.Setting("controls"), "# mine\nfire = F\n");

  ExpectSamePlaybackWhateverTheControlsFile(bytes, score, updates);

  PutControlsFile(std::nullopt);
  const PlaybackResult without = PlayHeadless(WithSettings(bytes, "music=0\n"));
  EXPECT_EQ(without.status, kReplayDiffered) << without.report;
}

// Recorded with the effects at 40 %: the replay keeps settings.conf's text, so the game
// plays back at 40 % whatever the file says where it plays, and leaves that file alone;
// without the text it plays at full volume, which the state hash catches.
TEST_F(ReplayTest, AGamePlaysBackWithTheSettingsItWasRecordedWith) {
  const std::string recorded = "effects_volume = 40\n";
  PutSettingsFile(recorded);
  int score = -1;
  const std::vector<uint8_t> bytes = RecordBotGame(400, &score);
  ReplayHeader header;
  header.settings = SettingsOf(bytes);
  EXPECT_EQ(header.Setting(kReplaySettingsFileSetting), recorded);

  const std::optional<std::string> files[] = {std::nullopt, std::string("effects_volume = 100\n"),
                                              std::string("music_volume = 0\neffects_volume = 0\n")};
  for (const auto& file : files) {
    SCOPED_TRACE(file ? *file : "no settings.conf");
    PutSettingsFile(file);
    const PlaybackResult played = PlayHeadless(bytes);
    EXPECT_EQ(played.status, kReplayMatched) << played.report;
    EXPECT_EQ(played.report.rfind("final score " + std::to_string(score) + ", state hash ", 0), 0u) << played.report;
    EXPECT_EQ(SettingsFile(), file);
  }

  PutSettingsFile(std::nullopt);
  const PlaybackResult without = PlayHeadless(WithSettings(bytes, "music=0\n"));
  EXPECT_EQ(without.status, kReplayDiffered) << without.report;
}

// The player moves fire to F on the controls screen during the recorded run: the
// change is saved then, and the playback makes it again from the recorded keys but
// saves nothing.
TEST_F(ReplayTest, ARemapDuringARecordedGameIsMadeAgainOnPlaybackWithoutSaving) {
  PutControlsFile(std::nullopt);
  int score = -1;
  int64_t updates = 0;
  const std::vector<uint8_t> bytes = RecordFireOnFGame(900, &score, &updates, [](HeadlessGame& game) {
    const auto tap = [&](int key) {
      game.KeyDown(key);
      game.Frame();
      game.KeyUp(key);
      game.Frame();
    };
    for (int u = 0; u < 60; ++u) game.Frame();
    tap(kKeyTab);
    for (int row = 0; row < kActionFire; ++row) tap(kKeyDown);
    tap(kKeySpace);
    tap('F');
    tap(kKeyEscape);
    for (int u = 0; u < 30; ++u) game.Frame();
  });
  const std::optional<std::string> saved = ControlsFile();
  ASSERT_TRUE(saved.has_value()) << "the remap was not saved";
  EXPECT_NE(saved->find("\nfire = F, "), std::string::npos) << *saved;
  ReplayHeader header;
  header.settings = SettingsOf(bytes);
  EXPECT_EQ(header.Setting("controls", "absent"), "absent");  // the run started on defaults

  ExpectSamePlaybackWhateverTheControlsFile(bytes, score, updates);
}

}  // namespace
