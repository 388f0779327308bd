// The board's HTTP interface, the same cases against SQLite and PostgreSQL: the daily
// seed, a run from token to board with a pinned replay verified by the real game, every
// refusal leaving the board as it was, the rate limit, and a restart keeping the board.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "board_fixture.h"
#include "board_rules.h"

namespace {

// A verified run on this seed must report this score.
constexpr uint32_t kPinnedSeed = 20261213;  // the run seed the pinned seeded game was played on
constexpr int kPinnedScore = 35;            // its final score
// Server times are in milliseconds.
constexpr int64_t kMinute = 60 * 1000;

// now_ is the server's clock. The day and its seed follow the UTC date, so one minute before
// midnight answers exactly as the morning did, and one minute after gives a new day and seed.
TEST_P(BoardTest, DailySeedHoldsForItsDayAndChangesWithTheDay) {
  StartServer();
  const nlohmann::json morning = Json(Get("/api/daily"));
  now_ = UtcMs(2030, 5, 17, 23, 59);
  const nlohmann::json evening = Json(Get("/api/daily"));
  now_ = UtcMs(2030, 5, 18, 0, 1);
  const nlohmann::json tomorrow = Json(Get("/api/daily"));

  EXPECT_EQ(morning["day"], "2030-05-17");
  EXPECT_EQ(morning, evening);
  EXPECT_EQ(tomorrow["day"], "2030-05-18");
  EXPECT_NE(tomorrow["seed"], morning["seed"]);
  ASSERT_TRUE(morning["seed"].is_number_unsigned());

  // A daily run starts on the day's seed; a free run on a seed of its own.
  const nlohmann::json daily = Json(Post("/api/runs/start", R"({"mode":"daily"})", "application/json"));
  EXPECT_EQ(daily["seed"], tomorrow["seed"]);
  EXPECT_EQ(daily["mode"], "daily");
  EXPECT_EQ(daily["day"], "2030-05-18");
  EXPECT_TRUE(daily["token"].is_string());
  const nlohmann::json free1 = Json(Post("/api/runs/start", R"({"mode":"free"})", "application/json"));
  const nlohmann::json free2 = Json(Post("/api/runs/start", R"({"mode":"free"})", "application/json"));
  EXPECT_EQ(free1["mode"], "free");
  EXPECT_NE(free1["seed"], free2["seed"]);
  EXPECT_NE(free1["token"], free2["token"]);
  // Only "daily" and "free" are accepted as modes.
  EXPECT_EQ(Post("/api/runs/start", R"({"mode":"weekly"})", "application/json")->status, 400);
}

// Token mints a token issued at a given time. The clock then moves ten minutes on, so that the
// replay's game time does not exceed the time since issue.
TEST_P(BoardTest, VerifiedRunsReachTheBoardRankedByScoreThenSubmission) {
  StartServer();
  const std::string replay = PinnedReplay("seeded.replay");
  ASSERT_FALSE(replay.empty());
  const int64_t issued = now_;
  const std::string first = Token(kPinnedSeed, "daily", issued);
  const std::string second = Token(kPinnedSeed, "daily", issued);
  now_ = issued + 10 * kMinute;

  const httplib::Result ann = Submit(first, "Ann", replay);
  ASSERT_TRUE(ann);
  ASSERT_EQ(ann->status, 201) << ann->body;
  const nlohmann::json added = Json(ann);
  EXPECT_EQ(added["score"], kPinnedScore);
  EXPECT_EQ(added["rank"], 1);
  EXPECT_EQ(added["board"], "daily");
  now_ = issued + 11 * kMinute;
  const nlohmann::json bob = Json(Submit(second, "Bob the 2nd", replay));
  // Ties on score are ranked by submission time.
  EXPECT_EQ(bob["rank"], 2) << bob;  // the same score, submitted later

  const nlohmann::json board = Json(Get("/api/board?board=daily&day=2030-05-17&limit=10"));
  EXPECT_EQ(board["board"], "daily");
  EXPECT_EQ(board["day"], "2030-05-17");
  ASSERT_EQ(board["entries"].size(), 2u) << board;
  const nlohmann::json& top = board["entries"][0];
  EXPECT_EQ(top["rank"], 1);
  EXPECT_EQ(top["name"], "Ann");
  EXPECT_EQ(top["score"], kPinnedScore);
  EXPECT_EQ(top["id"], added["id"]);
  EXPECT_GT(top["updates"].get<int64_t>(), 0);
  // The submission time is the issue time plus ten minutes, written in UTC.
  EXPECT_EQ(top["submitted"], "2030-05-17T12:10:00Z");
  EXPECT_EQ(board["entries"][1]["name"], "Bob the 2nd");
  // With no day given, the board for the current day is shown.
  EXPECT_EQ(Json(Get("/api/board?board=daily"))["entries"], board["entries"]);  // today by default
  EXPECT_EQ(Json(Get("/api/board?board=daily&day=2030-05-17&limit=1"))["entries"].size(), 1u);
  EXPECT_TRUE(Json(Get("/api/board?board=daily&day=2030-05-16"))["entries"].empty());
  const nlohmann::json free = Json(Get("/api/board?board=free"));
  EXPECT_TRUE(free["day"].is_null());
  EXPECT_TRUE(free["entries"].empty());

  const httplib::Result file = Get("/api/runs/" + added["id"].get<std::string>() + "/replay");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->status, 200);
  // The replay is returned byte for byte as it was submitted.
  EXPECT_TRUE(file->body == replay);
  EXPECT_EQ(Get("/api/runs/0123456789abcdef/replay")->status, 404);
}

// Each refusal must leave the free board exactly as it was after the one accepted run.
TEST_P(BoardTest, RefusedSubmissionsLeaveTheBoardAndTheServerAsTheyWere) {
  StartServer();
  const std::string replay = PinnedReplay("seeded.replay");
  const int64_t issued = now_;
  const std::string used = Token(kPinnedSeed, "free", issued);
  now_ = issued + 10 * kMinute;
  ASSERT_EQ(Submit(used, "Ann", replay)->status, 201);
  const std::string boardBefore = Get("/api/board?board=free")->body;

  std::string tampered = replay;
  tampered[tampered.size() / 2] ^= 0x5a;
  const std::string fresh = Token(kPinnedSeed, "free", issued);
  // Swaps the last two characters of a valid token for ones that certainly differ, which breaks
  // its signature.
  const std::string forged = fresh.substr(0, fresh.size() - 2) + (fresh.back() == 'A' ? "BB" : "AA");
  const struct {
    const char* what;
    std::string token;
    std::string name;
    std::string body;
    std::vector<int> statuses;
  } cases[] = {
      {"a tampered replay", fresh, "Eve", tampered, {400, 422}},
      {"a reused token", used, "Eve", replay, {409}},
      {"another seed", Token(kPinnedSeed + 1, "free", issued), "Eve", replay, {422}},
      // Its games started from the clock: a player could have picked its field.
      {"a run that was not seeded", Token(1234, "free", issued), "Eve", PinnedReplay("to-game-over.replay"), {422}},
      {"more game time than has passed", Token(kPinnedSeed, "free", now_ - 5000), "Eve", replay, {422}},
      {"a body over the cap", fresh, "Eve", std::string(kLongestReplayBytes + 1, 'x'), {413}},
      {"an empty body", fresh, "Eve", "", {400}},
      {"not a replay", fresh, "Eve", "hello", {400}},
      {"a name with <", fresh, "<script>", replay, {400}},
      {"an empty name", fresh, "", replay, {400}},
      {"a name of 17 characters", fresh, "ABCDEFGHIJKLMNOPQ", replay, {400}},
      {"a name of spaces", fresh, "   ", replay, {400}},
      {"no token", "", "Eve", replay, {403}},
      {"a token that is not one", "garbage.garbage", "Eve", replay, {403}},
      {"a forged signature", forged, "Eve", replay, {403}},
      {"an expired token", Token(kPinnedSeed, "free", now_ - kTokenLifetimeMs - kMinute), "Eve", replay, {403}},
  };
  for (const auto& c : cases) {
    const httplib::Result result = Submit(c.token, c.name, c.body);
    ASSERT_TRUE(result) << c.what;
    // Some cases accept more than one status. A tampered replay may fail as unreadable (400) or in
    // verification (422).
    EXPECT_TRUE(std::count(c.statuses.begin(), c.statuses.end(), result->status))
        << c.what << ": " << result->status << " " << result->body;
    EXPECT_TRUE(Json(result)["error"].is_string()) << c.what << ": " << result->body;
  }

  // A daily token is good only on its day, even within its 6 hours.
  now_ = UtcMs(2030, 5, 17, 23, 30);
  const std::string lateEvening = Token(kPinnedSeed, "daily", now_);
  now_ = UtcMs(2030, 5, 18, 0, 30);
  EXPECT_EQ(Submit(lateEvening, "Eve", replay)->status, 403);

  // The server still answers and the boards are unchanged after every refusal.
  EXPECT_EQ(Get("/healthz")->status, 200);
  EXPECT_EQ(Get("/api/board?board=free")->body, boardBefore);
  EXPECT_EQ(Json(Get("/api/board?board=daily&day=2030-05-18"))["entries"].size(), 0u);
}

// A burst of 3 at 1 request per second means the fourth and fifth requests are refused.
TEST_P(BoardTest, ABusyAddressIsRefusedWhileOthersAreServed) {
  BoardServerSetup setup = ServerSetup();
  setup.ratePerSecond = 1;
  setup.rateBurst = 3;
  StartServer(setup);
  std::vector<int> statuses;
  for (int i = 0; i < 5; ++i) statuses.push_back(Get("/api/board?board=free")->status);
  EXPECT_EQ(statuses, (std::vector<int>{200, 200, 200, 429, 429}));
  // Refused requests still get a JSON error body.
  EXPECT_TRUE(Json(Get("/api/daily"))["error"].is_string());
  EXPECT_EQ(Get("/healthz")->status, 200);  // not an API call: a health check always answers
  now_ += 2000;                             // two tokens back
  // The two seconds refilled two tokens, so two more requests pass before the third is refused.
  EXPECT_EQ(Get("/api/board?board=free")->status, 200);
  EXPECT_EQ(Get("/api/board?board=free")->status, 200);
  EXPECT_EQ(Get("/api/board?board=free")->status, 429);
}

TEST_P(BoardTest, AFullVerificationQueueTurnsRunsAwayAtOnce) {
  // A stand-in game that takes its time, so the one worker stays busy; it marks its start.
  const std::string marker = ::testing::TempDir() + "zorblat-slow-game-" + std::to_string(getpid());
  // The script touches the marker when it starts, sleeps 2 seconds, then prints a passing result
  // for kPinnedSeed.
  const std::string game = marker + ".sh";
  std::ofstream(game) << "#!/bin/sh\ntouch " << marker << "\nsleep 2\n"
                      << R"(echo '{"status":0,"seed":20261213,"seeded":true,"updates":60,"seconds":1.0,"score":5,"reason":"ok"}')"
                      << "\n";
  std::filesystem::permissions(game, std::filesystem::perms::owner_all);
  BoardServerSetup setup = ServerSetup();
  setup.check.game = game;
  // One worker and no waiting room mean any run arriving while the worker is busy is refused at
  // once.
  setup.workers = 1;
  setup.waiting = 0;
  StartServer(setup);
  // Issued a minute ago, so the one second of game time fits in the elapsed time.
  const std::string first = Token(kPinnedSeed, "free", now_ - kMinute);
  const std::string second = Token(kPinnedSeed, "free", now_ - kMinute);

  std::unique_ptr<httplib::Client> other = NewClient();
  // Uses its own client on another thread, because this submission blocks until the script ends.
  std::future<int> verified = std::async(std::launch::async, [&] {
    return other->Post(("/api/runs?name=Ann&token=" + UrlEncode(first)).c_str(), "run", "application/octet-stream")
        ->status;
  });
  while (!std::filesystem::exists(marker)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const httplib::Result turnedAway = Submit(second, "Bob", "run");
  ASSERT_TRUE(turnedAway);
  EXPECT_EQ(turnedAway->status, 503);
  EXPECT_EQ(turnedAway->get_header_value("Retry-After"), "10");
  EXPECT_TRUE(Json(turnedAway)["error"].is_string());
  // The first run still completes and reaches the board alone.
  EXPECT_EQ(verified.get(), 201);
  EXPECT_EQ(Json(Get("/api/board?board=free"))["entries"].size(), 1u);
  std::filesystem::remove(marker);
  std::filesystem::remove(game);
}

TEST_P(BoardTest, ARestartKeepsTheBoardAndTheSecret) {
  StartServer();
  const int64_t issued = now_;
  const std::string token = Token(kPinnedSeed, "free", issued);
  now_ = issued + 10 * kMinute;
  const nlohmann::json added = Json(Submit(token, "Ann", PinnedReplay("seeded.replay")));
  ASSERT_EQ(added["rank"], 1) << added;
  const std::string board = Get("/api/board?board=free")->body;
  const std::string daily = Get("/api/daily")->body;

  // The server restarts on the same store, so the board, the daily seed and the used token must
  // all carry over.
  StopServer();
  StartServer();
  EXPECT_EQ(Get("/api/board?board=free")->body, board);
  EXPECT_EQ(Get("/api/daily")->body, daily);
  // The token is still known as used, and still readable by the restarted server.
  EXPECT_EQ(Submit(token, "Ann", PinnedReplay("seeded.replay"))->status, 409);
}

TEST_P(BoardTest, BoardQueriesAreChecked) {
  StartServer();
  // Refused queries include an unknown board, an impossible date, a day that is not a date, and a
  // limit outside 1..500 or not a number.
  for (const char* query : {"board=weekly", "board=daily&day=2030-02-31", "board=daily&day=yesterday",
                            "board=free&limit=0", "board=free&limit=501", "board=free&limit=ten"}) {
    const httplib::Result result = Get(std::string("/api/board?") + query);
    EXPECT_EQ(result->status, 400) << query;
    EXPECT_TRUE(Json(result)["error"].is_string()) << query;
  }
  EXPECT_EQ(Get("/api/board?board=free&limit=500")->status, 200);
  EXPECT_EQ(Get("/api/nothing")->status, 404);
}

// Every test runs once per store, and StoreName names each instance.
INSTANTIATE_TEST_SUITE_P(Stores, BoardTest, ::testing::Values("sqlite", "postgresql"), StoreName);

}  // namespace
