// The world board in the game, over a fake network: a board game asks for a token and
// starts from its seed, its run goes to the board at game over and the rank comes back;
// no answer keeps the run for later and sends it once the board answers; a replay of it
// all delivers the recorded answers and sends nothing.
#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "devices/input.h"
#include "game/constants.h"
#include "host/board_client.h"
#include "host/board_settings.h"
#include "host/net_door.h"
#include "host/replay_player.h"
#include "host/run_seed.h"
#include "e2e/game_session.h"
#include "support/fake_transport.h"
#include "support/headless_game.h"
#include "support/temp_working_dir.h"

namespace {

constexpr const char* kUrl = "http://board.test";
constexpr std::time_t kNow = 1905289200;  // 2030-05-17T23:00:00Z

std::time_t FixedNow() { return kNow; }

std::string TokenBody(uint32_t seed, const char* mode) {
  return std::string("{\"token\":\"tok-") + mode + "\",\"seed\":" + std::to_string(seed) + ",\"mode\":\"" + mode +
         "\",\"day\":\"2030-05-17\"}";
}

std::vector<std::string> KeptFiles(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = opendir(folder.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string name = e->d_name;
      if (name.size() > 5 && name.substr(name.size() - 5) == ".zrun") names.push_back(name);
    }
    closedir(d);
  }
  return names;
}

class WorldBoardTest : public ::testing::Test {
 protected:
  TempWorkingDir dir;
  FakeTransport net;
  std::string outbox;

  void SetUp() override {
    // The generated assets, so the game's screens have their real sizes.
    std::string why;
    const std::string data = GameSession::DataDir(&why);
    if (!data.empty()) std::filesystem::create_directory_symlink(data, "data");
    outbox = dir.path() + "/queued-runs";
    BoardSettings s;
    s.on = true;
    s.url = kUrl;
    s.name = "Ann";
    UseBoardSettings(s);
    SetNetTransport(&net);
    StartBoardOutbox(outbox, FixedNow);
  }
  void TearDown() override {
    StopBoardOutbox();
    SetNetTransport(nullptr);
    UseBoardSettings(BoardSettings());
    NetDoorReset();
  }

  static void ToMenu(HeadlessGame& g) {
    g.Create();
    for (int i = 0; i < 3000 && (g.game->f_loadStep > 0 || g.game->f_mode != kModeMenu); ++i) g.Frame();
    for (int i = 0; i < 60; ++i) g.Frame();  // the menu slides in
  }
  static void Tap(HeadlessGame& g, int key) {
    g.KeyDown(key);
    g.Frame();
    g.KeyUp(key);
    for (int i = 0; i < 5; ++i) g.Frame();
  }
  // Quits the running game from the pause menu and lets game over hand over to the menu.
  static void QuitToMenu(HeadlessGame& g) {
    Tap(g, kKeyEscape);
    for (int i = 0; i < 40; ++i) g.Frame();
    Tap(g, kKeyLeft);
    Tap(g, kKeySpace);
    for (int i = 0; i < 200 && g.game->f_mode != kModeMenu; ++i) g.Frame();
    ASSERT_EQ(g.game->f_mode, kModeMenu);
  }
  const FakeTransport::Sent& LastSent() { return net.sent.back(); }
};

TEST_F(WorldBoardTest, ATokensSeedStartsTheGameAndItsRunIsSentAndRanked) {
  HeadlessGame g(640, 480, true);
  ToMenu(g);
  Tap(g, kKeySpace);
  ASSERT_EQ(net.sent.size(), 1u);
  EXPECT_EQ(LastSent().request.method, "POST");
  EXPECT_EQ(LastSent().request.url, std::string(kUrl) + "/api/runs/start");
  EXPECT_EQ(LastSent().request.body, "{\"mode\":\"free\"}");
  EXPECT_EQ(g.game->f_board.waiting, kBoardFree);
  EXPECT_EQ(g.game->f_mode, kModeMenu);  // "Connecting..." until the answer

  net.Answer(LastSent().id, 200, TokenBody(4242, "free"));
  for (int i = 0; i < 3; ++i) g.Frame();
  EXPECT_EQ(g.game->f_mode, kModePlaying);
  EXPECT_TRUE(LastGameStarted().seeded);
  EXPECT_EQ(LastGameStarted().seed, 4242u);

  for (int i = 0; i < 120; ++i) g.Frame();
  QuitToMenu(g);
  ASSERT_EQ(net.sent.size(), 2u);
  const HttpRequest submitted = LastSent().request;
  EXPECT_EQ(submitted.url, std::string(kUrl) + "/api/runs?token=tok-free&name=Ann");
  ASSERT_FALSE(submitted.body.empty());
  EXPECT_EQ(g.game->f_board.line, "Sending the run to the world board...");

  net.Answer(LastSent().id, 201, R"({"id":"3fa9c2d41b7e0a55","score":7,"rank":3,"board":"free"})");
  g.Frame();
  EXPECT_EQ(g.game->f_board.line, "World rank 3 on the free board");
  g.Finish();
  const std::vector<uint8_t> whole = g.Replay();

  // The run sent is a whole replay that verifies, its last game seeded with the token's seed.
  const std::vector<uint8_t> sentBytes(submitted.body.begin(), submitted.body.end());
  const PlaybackResult run = PlayHeadless(sentBytes);
  EXPECT_EQ(run.status, kReplayMatched) << run.report;
  EXPECT_TRUE(LastGameStarted().seeded);
  EXPECT_EQ(LastGameStarted().seed, 4242u);
  EXPECT_LT(run.updates - LastGameStarted().startUpdate + 1, run.updates);  // the game's own, not the menu's

  // The whole recording plays back with the recorded answers and sends nothing.
  const size_t sentBefore = net.sent.size();
  const PlaybackResult all = PlayHeadless(whole);
  EXPECT_EQ(all.status, kReplayMatched) << all.report;
  EXPECT_EQ(net.sent.size(), sentBefore);
}

TEST_F(WorldBoardTest, NoAnswerKeepsTheRunWhichGoesWhenTheBoardAnswersAgain) {
  HeadlessGame g(640, 480, true);
  ToMenu(g);
  Tap(g, kKeySpace);
  net.Answer(LastSent().id, 200, TokenBody(99, "free"));
  for (int i = 0; i < 3; ++i) g.Frame();
  QuitToMenu(g);
  ASSERT_EQ(net.sent.size(), 2u);
  const HttpRequest submitted = LastSent().request;
  net.Answer(LastSent().id, 0, "Could not connect");
  g.Frame();
  EXPECT_EQ(g.game->f_board.line, "offline: will send later");
  ASSERT_EQ(KeptFiles(outbox).size(), 1u);

  // The board answers again (the next game's token): the kept run goes, outside the game.
  Tap(g, kKeySpace);
  ASSERT_EQ(net.sent.size(), 3u);
  net.Answer(LastSent().id, 200, TokenBody(100, "free"));
  g.Frame();
  ASSERT_EQ(net.sent.size(), 4u);
  EXPECT_LT(LastSent().id, 0);
  EXPECT_EQ(LastSent().request.url, submitted.url);
  EXPECT_EQ(LastSent().request.body, submitted.body);
  net.Answer(LastSent().id, 201, R"({"id":"3fa9c2d41b7e0a55","score":1,"rank":1,"board":"free"})");
  g.Frame();
  EXPECT_TRUE(KeptFiles(outbox).empty());
}

TEST_F(WorldBoardTest, ConnectingCanBeCancelledAndALateAnswerChangesNothing) {
  HeadlessGame g(640, 480, true);
  ToMenu(g);
  Tap(g, kKeySpace);
  ASSERT_EQ(g.game->f_board.waiting, kBoardFree);
  Tap(g, kKeyEscape);
  EXPECT_EQ(g.game->f_board.waiting, 0);
  EXPECT_EQ(g.game->f_board.line, "Cancelled");
  net.Answer(net.sent[0].id, 200, TokenBody(5, "free"));
  for (int i = 0; i < 5; ++i) g.Frame();
  EXPECT_EQ(g.game->f_mode, kModeMenu);
  EXPECT_TRUE(g.game->f_board.token.empty());
  g.Finish();
  EXPECT_EQ(PlayHeadless(g.Replay()).status, kReplayMatched);
}

TEST_F(WorldBoardTest, ABusyBoardKeepsTheRunWithoutSendingItAgainAtOnce) {
  HeadlessGame g(640, 480, true);
  ToMenu(g);
  Tap(g, kKeySpace);
  net.Answer(LastSent().id, 200, TokenBody(7, "free"));
  for (int i = 0; i < 3; ++i) g.Frame();
  QuitToMenu(g);
  ASSERT_EQ(net.sent.size(), 2u);
  net.Answer(LastSent().id, 503, R"({"error":"the verification queue is full; try again in a minute"})");
  g.Frame();
  EXPECT_EQ(g.game->f_board.line, "offline: will send later");
  EXPECT_EQ(KeptFiles(outbox).size(), 1u);
  EXPECT_EQ(net.sent.size(), 2u);
}

TEST_F(WorldBoardTest, ExpiredAndRefusedKeptRunsAreDropped) {
  StopBoardOutbox();
  mkdir(outbox.c_str(), 0700);
  const std::string url = std::string(kUrl) + "/api/runs?token=t&name=Ann";
  std::ofstream(outbox + "/old.zrun") << KeptRunText(url, "free", "", kNow - kBoardTokenSeconds, "ZRPL");
  std::ofstream(outbox + "/yesterday.zrun") << KeptRunText(url, "daily", "2030-05-16", kNow - 60, "ZRPL");
  std::ofstream(outbox + "/good.zrun") << KeptRunText(url, "free", "", kNow - 60, "ZRPL");
  StartBoardOutbox(outbox, FixedNow);
  ASSERT_EQ(KeptFiles(outbox), std::vector<std::string>{"good.zrun"});
  ASSERT_EQ(net.sent.size(), 1u);
  // A refusal (not 429 or 503) drops it too; the door hands the answer over at an update.
  net.Answer(LastSent().id, 422, R"({"error":"the replay does not verify"})");
  NetDoorBeforeUpdate();
  EXPECT_TRUE(KeptFiles(outbox).empty());
}

// Kept runs live only in a real folder of the player's: with a link laid at the folder's
// name, no run is written through it and the runs waiting where it points are not sent
// (their files name the address they go to).
TEST_F(WorldBoardTest, KeptRunsGoNeitherThroughNorFromALinkedFolder) {
  StopBoardOutbox();
  const std::string url = std::string(kUrl) + "/api/runs?token=t&name=Ann";
  const std::string elsewhere = dir.path() + "/elsewhere";
  ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
  std::ofstream(elsewhere + "/waiting.zrun") << KeptRunText(url, "free", "", kNow - 60, "ZRPL");
  ASSERT_EQ(symlink(elsewhere.c_str(), outbox.c_str()), 0);
  StartBoardOutbox(outbox, FixedNow);
  EXPECT_TRUE(net.sent.empty()) << "a run was sent from where the link points";

  HeadlessGame g(640, 480, true);
  ToMenu(g);
  Tap(g, kKeySpace);
  net.Answer(LastSent().id, 200, TokenBody(99, "free"));  // an answer: kept runs would go now
  for (int i = 0; i < 3; ++i) g.Frame();
  QuitToMenu(g);
  ASSERT_EQ(net.sent.size(), 2u) << "only the token and the game's own run";
  net.Answer(LastSent().id, 0, "Could not connect");
  g.Frame();
  EXPECT_EQ(KeptFiles(elsewhere), std::vector<std::string>{"waiting.zrun"});
}

// In the folder, a kept run that is a link, a FIFO or damaged is passed over at once; the
// good one still goes.
TEST_F(WorldBoardTest, KeptRunFilesThatAreLinksFifosOrDamagedArePassedOver) {
  StopBoardOutbox();
  ASSERT_EQ(mkdir(outbox.c_str(), 0700), 0);
  const std::string url = std::string(kUrl) + "/api/runs?token=t&name=Ann";
  const std::string outside = dir.path() + "/outside.zrun";
  std::ofstream(outside) << KeptRunText(url, "free", "", kNow - 60, "LINKED");
  ASSERT_EQ(symlink(outside.c_str(), (outbox + "/linked.zrun").c_str()), 0);
  ASSERT_EQ(mkfifo((outbox + "/fifo.zrun").c_str(), 0600), 0);
  std::ofstream(outbox + "/damaged.zrun") << "not a kept run";
  std::ofstream(outbox + "/good.zrun") << KeptRunText(url, "free", "", kNow - 60, "ZRPL");
  StartBoardOutbox(outbox, FixedNow);
  ASSERT_EQ(net.sent.size(), 1u);
  EXPECT_EQ(LastSent().request.body, "ZRPL");
}

TEST_F(WorldBoardTest, WithoutAnAnswerAFreeGameStartsUnseededAndDailyDoesNot) {
  HeadlessGame g(640, 480, true);
  ToMenu(g);
  Tap(g, kKeySpace);
  net.Answer(LastSent().id, 0, "timed out");
  for (int i = 0; i < 3; ++i) g.Frame();
  EXPECT_EQ(g.game->f_mode, kModePlaying);
  EXPECT_FALSE(LastGameStarted().seeded);
  EXPECT_TRUE(g.game->f_board.token.empty());
  QuitToMenu(g);
  EXPECT_EQ(net.sent.size(), 1u);  // nothing to submit

  // Daily, from the World board screen (B, then fire on "Play Daily").
  Tap(g, 'B');
  ASSERT_TRUE(g.game->f_board.screenOpen);
  ASSERT_EQ(net.sent.size(), 3u);  // the two lists
  EXPECT_EQ(net.sent[1].request.url, std::string(kUrl) + "/api/board?board=daily&limit=10");
  EXPECT_EQ(net.sent[2].request.url, std::string(kUrl) + "/api/board?board=free&limit=10");
  net.Answer(net.sent[1].id, 200, R"({"board":"daily","day":"2030-05-17","entries":[{"rank":1,"name":"Zo\u00eb","score":45}]})");
  net.Answer(net.sent[2].id, 0, "offline");
  g.Frame();
  ASSERT_EQ(g.game->f_board.rows[0].size(), 1u);
  EXPECT_EQ(ZapBoardShownName(g.game->f_board.rows[0][0]), "1. Zo? 45");
  EXPECT_EQ(g.game->f_board.listState[1], "Could not reach the board");
  Tap(g, kKeySpace);
  ASSERT_EQ(net.sent.size(), 4u);
  EXPECT_EQ(LastSent().request.body, "{\"mode\":\"daily\"}");
  net.Answer(LastSent().id, 0, "timed out");
  for (int i = 0; i < 3; ++i) g.Frame();
  EXPECT_EQ(g.game->f_mode, kModeMenu);
  EXPECT_EQ(g.game->f_board.line, "Daily: could not reach the board");
}

TEST_F(WorldBoardTest, WithTheBoardOffNothingIsSent) {
  UseBoardSettings(BoardSettings());
  HeadlessGame g(640, 480, true);
  ToMenu(g);
  Tap(g, kKeySpace);
  EXPECT_EQ(g.game->f_mode, kModePlaying);
  QuitToMenu(g);
  EXPECT_TRUE(net.sent.empty());
}

}  // namespace
