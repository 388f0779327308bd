// The board server in this test program, on a free port of 127.0.0.1, with a store of
// the test's kind (SQLite file or a database in the throwaway PostgreSQL cluster), the
// real game verifying replays, and a clock the test moves.
#pragma once
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "board_server.h"

// Unix milliseconds of a UTC time.
int64_t UtcMs(int year, int month, int day, int hour = 0, int minute = 0);
std::string PinnedReplay(const std::string& name);  // a file of tests/data/replays
ReplayCheckSetup RealGame();                        // the built game and its data
// A query value, percent-encoded.
std::string UrlEncode(const std::string& text);

class BoardTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The default setup for this test's store: no rate limit, one worker, this clock.
  BoardServerSetup ServerSetup();
  void StartServer(BoardServerSetup setup);
  void StartServer() { StartServer(ServerSetup()); }
  void StopServer();

  // A token signed with the running server's key, as /api/runs/start would make it.
  std::string Token(uint32_t seed, const std::string& mode, int64_t issuedMs);
  httplib::Result Get(const std::string& path);
  httplib::Result Post(const std::string& path, const std::string& body,
                       const std::string& type = "application/octet-stream");
  httplib::Result Submit(const std::string& token, const std::string& name, const std::string& replay);
  // A client of its own, for a request made while another is under way (a client sends
  // one request at a time).
  std::unique_ptr<httplib::Client> NewClient() const;
  static nlohmann::json Json(const httplib::Result& result);

  std::atomic<int64_t> now_{0};
  std::string db_;  // the store's address, kept across restarts

 private:
  std::string folder_;
  std::unique_ptr<BoardServer> server_;
  std::thread serving_;
  std::unique_ptr<httplib::Client> client_;
  int port_ = 0;
};

// Parameter names for the store kinds.
std::string StoreName(const ::testing::TestParamInfo<std::string>& info);
