// The board's HTTP server: the JSON interface of docs/board-api.md, the HTML board at
// /, the game's web build beside it, a token bucket per address and one log line per
// request on standard error.
#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "clock.h"
#include "replay_check.h"
#include "server_keys.h"

namespace httplib {
class Server;
}
class Store;
class RateLimiter;
class WorkQueue;

struct BoardServerSetup {
  std::string db;             // the store's address (OpenStore)
  ReplayCheckSetup check;     // how replays are verified
  std::string webDir;         // the game's web build, served at /; "" for none
  int workers = 0;            // verifications at once; 0: one per core
  int waiting = 8;            // verifications that may wait for a worker; more get 503
  double ratePerSecond = 5;   // requests per address to /api/ refilled per second; 0: no limit
  double rateBurst = 60;      // and how many an address may make at once
  Clock now = SystemNowMs;
  bool log = true;
};

class BoardServer {
 public:
  explicit BoardServer(BoardServerSetup setup);  // opens the store; throws when it cannot
  ~BoardServer();
  // Binds host:port (0: any free port) and returns the port, or -1.
  int Bind(const std::string& host, int port);
  void Serve();  // answers requests until Stop()
  void Stop();
  const ServerKeys& keys() const { return keys_; }

 private:
  void Route();
  std::optional<ReplayCheck> Verify(const std::string& replay);
  BoardServerSetup setup_;
  std::unique_ptr<Store> store_;
  ServerKeys keys_;
  std::unique_ptr<RateLimiter> limiter_;
  std::unique_ptr<WorkQueue> verifiers_;
  std::unique_ptr<httplib::Server> http_;
};
