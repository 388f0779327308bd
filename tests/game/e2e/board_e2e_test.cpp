// The whole road of a world board game with the real programs: zorblat-scores on a
// fresh SQLite file and a free port of 127.0.0.1, the real game under the session's
// Xvfb started with --board and --player-name. Space on the title menu asks for a token
// and starts the game; Escape, left, Space quits it through the pause menu; at game over
// the game sends its replay. The run then stands on the free board with the score that
// `zorblat --verify` of the stored replay gives.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "game_session.h"
#include "host/board_client.h"
#include "host/curl_transport.h"
#include "host/json_reader.h"

namespace {

using Clock = std::chrono::steady_clock;

int FreePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    close(s);
    return 0;
  }
  close(s);
  return ntohs(address.sin_port);
}

// One GET through the game's own transport, waited for here (a test may wait).
HttpReply Get(HttpTransport& net, const std::string& url) {
  static int64_t id = 0;
  HttpRequest request;
  request.url = url;
  request.timeoutMs = 10000;
  net.Send(++id, request, size_t(64) << 20);
  const auto deadline = Clock::now() + std::chrono::seconds(15);
  while (Clock::now() < deadline) {
    for (auto& [got, reply] : net.Poll()) {
      if (got == id) return reply;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return HttpReply{};
}

class Server {
 public:
  Server(const std::string& folder, const std::string& data, int port) {
    const std::string program = std::string(ZORBLAT_BINARY_DIR) + "/server/zorblat-scores";
    const std::string game = std::string(ZORBLAT_BINARY_DIR) + "/zorblat";
    const std::string db = "sqlite:" + folder + "/scores.sqlite";
    const std::string portText = std::to_string(port);
    const std::string errors = folder + "/server.err";
    pid_ = fork();
    if (pid_ == 0) {
      std::freopen(errors.c_str(), "w", stderr);
      execl(program.c_str(), program.c_str(), "--port", portText.c_str(), "--host", "127.0.0.1", "--db", db.c_str(),
            "--game", game.c_str(), "--game-data", data.c_str(), "--workers", "1", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Server() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }

 private:
  pid_t pid_ = -1;
};

TEST(BoardEndToEnd, AGamePlayedWithABoardStandsOnItWithItsVerifiedScore) {
  const std::string serverProgram = std::string(ZORBLAT_BINARY_DIR) + "/server/zorblat-scores";
  if (access(serverProgram.c_str(), X_OK) != 0) GTEST_SKIP() << "zorblat-scores is not built";
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  std::unique_ptr<HttpTransport> net = MakeCurlTransport();
  ASSERT_TRUE(net);

  const int port = FreePort();
  ASSERT_NE(port, 0);
  const std::string base = "http://127.0.0.1:" + std::to_string(port);
  Server server(session.dir(), session.dir() + "/data", port);
  bool up = false;
  for (int i = 0; i < 100 && !up; ++i) {
    up = Get(*net, base + "/healthz").status == 200;
    if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(up) << "the board server did not start";

  session.SetLaunch({"", {"--board", base, "--player-name", "E2E Tester"}, "", {}, true});
  ASSERT_TRUE(session.Start(/*trace=*/false)) << session.unavailable();
  std::this_thread::sleep_for(std::chrono::seconds(3));  // the title menu slides in
  session.KeyHeld("space");                               // a token, then the game
  std::this_thread::sleep_for(std::chrono::seconds(4));
  session.KeyHeld("Escape");
  std::this_thread::sleep_for(std::chrono::seconds(1));
  session.KeyHeld("Left");
  session.KeyHeld("space");

  // The run reaches the free board once the server has verified it.
  JsonValue entry;
  const auto deadline = Clock::now() + std::chrono::seconds(90);
  while (Clock::now() < deadline) {
    const HttpReply board = Get(*net, base + "/api/board?board=free&limit=10");
    JsonValue v;
    if (board.status == 200 && ReadJson(board.body, &v) && v.Member("entries") &&
        !v.Member("entries")->items.empty()) {
      entry = v.Member("entries")->items[0];
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  ASSERT_NE(entry.Member("id"), nullptr) << "the run did not reach the board\ngame:\n"
                                         << session.Errors() << "\nserver:\n"
                                         << std::ifstream(session.dir() + "/server.err").rdbuf();
  EXPECT_EQ(entry.Member("name")->text, "E2E Tester");

  // The stored replay verifies with the board's score.
  const HttpReply replay = Get(*net, base + "/api/runs/" + entry.Member("id")->text + "/replay");
  ASSERT_EQ(replay.status, 200);
  const std::string file = session.dir() + "/stored.replay";
  std::ofstream(file, std::ios::binary) << replay.body;
  const std::string command = "cd '" + session.dir() + "' && '" + ZORBLAT_BINARY_DIR + "/zorblat' --verify '" + file + "' --json";
  FILE* out = popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::string verdictText;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, out)) verdictText.append(buffer, n);
  EXPECT_EQ(pclose(out), 0) << verdictText;
  JsonValue verdict;
  ASSERT_TRUE(ReadJson(verdictText.substr(0, verdictText.find('\n')), &verdict)) << verdictText;
  EXPECT_EQ(verdict.Member("status")->number, 0);
  EXPECT_TRUE(verdict.Member("seeded")->boolean);
  EXPECT_EQ(verdict.Member("score")->number, entry.Member("score")->number);
  EXPECT_LT(verdict.Member("game_updates")->number, verdict.Member("updates")->number);
  EXPECT_EQ(session.Close(), 0);
}

}  // namespace
