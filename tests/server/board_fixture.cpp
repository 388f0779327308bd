// The fixture's server start and stop, and its HTTP helpers.
#include "board_fixture.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "pg_cluster.h"
#include "run_token.h"
#include "utc_day.h"

// Runs a board server for each test: SetUp makes a private temporary folder and picks the store
// address for the test's parameter, either a SQLite file in that folder or a new PostgreSQL
// database. ServerSetup builds a setup with one worker and no rate limit whose clock reads now_,
// and StartServer binds a free port, serves on a background thread and opens a client. The HTTP
// helpers go through that client, and Token also needs server_ for its signing key, so all of them
// need a started server. TearDown stops the server before deleting the folder, and db_ lasts
// across restarts, so stored runs survive a restart.
int64_t UtcMs(int year, int month, int day, int hour, int minute) {
  struct tm t = {};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  return static_cast<int64_t>(timegm(&t)) * 1000;
}

std::string PinnedReplay(const std::string& name) {
  std::ifstream in(std::string(ZORBLAT_SOURCE_DIR) + "/tests/data/replays/" + name, std::ios::binary);
  // A missing file leaves the stream failed, so the result is an empty string, not an error.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ReplayCheckSetup RealGame() {
  ReplayCheckSetup check;
  check.game = ZORBLAT_GAME;
  check.gameData = ZORBLAT_DATA_DIR;
  return check;
}

std::string UrlEncode(const std::string& text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : text) {
    // Unreserved characters pass through unchanged. Every other byte becomes %XX in uppercase hex,
    // including each byte of a multibyte UTF-8 character; for example, a space (0x20) becomes %20.
    // Reading bytes as unsigned keeps c >> 4 within 0..15.
    if (isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string StoreName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

void BoardTest::SetUp() {
  char pattern[] = "/tmp/zorblat-board-test-XXXXXX";
  // mkdtemp rewrites the X's in place, so pattern holds the created path afterwards.
  ASSERT_NE(mkdtemp(pattern), nullptr);
  folder_ = pattern;
  now_ = UtcMs(2030, 5, 17, 12);
  if (GetParam() == "sqlite") {
    db_ = "sqlite:" + folder_ + "/scores.sqlite";
  } else {
    if (PgServerPrograms().empty()) {
      // GTEST_SKIP returns from SetUp and marks the test skipped, so its body does not run.
      GTEST_SKIP() << "PostgreSQL 15 is not installed (bash scripts/install-packages.sh board)";
    }
    db_ = NewPgDatabase();
    ASSERT_FALSE(db_.empty());
  }
}

void BoardTest::TearDown() {
  StopServer();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

BoardServerSetup BoardTest::ServerSetup() {
  BoardServerSetup setup;
  setup.db = db_;
  setup.check = RealGame();
  setup.check.tempRoot = folder_;
  setup.workers = 1;
  setup.ratePerSecond = 0;
  // The lambda captures this, so the server reads the fixture's atomic now_ on its own thread, and
  // a test moves the clock by storing into it.
  setup.now = [this] { return now_.load(); };
  setup.log = false;
  return setup;
}

void BoardTest::StartServer(BoardServerSetup setup) {
  // Stopping first lets a test restart the server with a new setup on the same db_.
  StopServer();
  server_ = std::make_unique<BoardServer>(std::move(setup));
  // Port 0 lets the system choose a free port, and Bind returns the port it chose.
  port_ = server_->Bind("127.0.0.1", 0);
  ASSERT_GT(port_, 0);
  serving_ = std::thread([this] { server_->Serve(); });
  client_ = NewClient();
}

std::unique_ptr<httplib::Client> BoardTest::NewClient() const {
  auto client = std::make_unique<httplib::Client>("127.0.0.1", port_);
  client->set_read_timeout(300, 0);
  return client;
}

void BoardTest::StopServer() {
  // TearDown calls this even when the test already stopped the server, so an absent server means
  // there is nothing to do.
  if (!server_) return;
  server_->Stop();
  // Serve returns only after Stop, and joining before reset keeps the thread from using a
  // destroyed server.
  serving_.join();
  server_.reset();
  client_.reset();
}

std::string BoardTest::Token(uint32_t seed, const std::string& mode, int64_t issuedMs) {
  RunToken token;
  token.nonce = NewNonce();
  token.seed = seed;
  token.mode = mode;
  token.day = UtcDay(issuedMs);
  token.issuedMs = issuedMs;
  return SignRunToken(token, server_->keys().token);
}

httplib::Result BoardTest::Get(const std::string& path) { return client_->Get(path.c_str()); }

httplib::Result BoardTest::Post(const std::string& path, const std::string& body, const std::string& type) {
  return client_->Post(path.c_str(), body, type.c_str());
}

httplib::Result BoardTest::Submit(const std::string& token, const std::string& name, const std::string& replay) {
  return Post("/api/runs?token=" + UrlEncode(token) + "&name=" + UrlEncode(name), replay);
}

nlohmann::json BoardTest::Json(const httplib::Result& result) {
  // No response gives JSON null. Because allow_exceptions is false, a body that is not JSON yields
  // a discarded value instead of throwing.
  if (!result) return nullptr;
  return nlohmann::json::parse(result->body, nullptr, false);
}
