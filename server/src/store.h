// The board's store: the server's secret and the verified runs with their replays.
// One small interface, two implementations (SQLite and PostgreSQL), chosen by the
// --db address; every statement is a prepared one with bound values.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct StoredRun {
  std::string id;        // public, in URLs
  std::string tokenId;   // the token's nonce: one run per token
  std::string board;     // "daily" or "free"
  std::string day;       // the daily board's day; "" on the free board
  std::string name;
  int score = 0;
  int64_t updates = 0;
  double seconds = 0;
  uint32_t seed = 0;
  int64_t issuedMs = 0;     // the token's issue time
  int64_t submittedMs = 0;
  std::string replay;       // the file's bytes
};

struct BoardEntry {
  int rank = 0;
  std::string name;
  int score = 0;
  std::string id;
  int64_t updates = 0;
  int64_t submittedMs = 0;
};

class Store {
 public:
  virtual ~Store() = default;
  // The stored secret; the first call on an empty store keeps `fresh` and returns it.
  virtual std::string Secret(const std::string& fresh) = 0;
  virtual bool TokenUsed(const std::string& tokenId) = 0;
  // Adds the run and returns its rank on its board; nothing when its token was used
  // meanwhile (the store refuses a second run of one token).
  virtual std::optional<int> AddRun(const StoredRun& run) = 0;
  // Ranked by score, ties by earlier submission.
  virtual std::vector<BoardEntry> Board(const std::string& board, const std::string& day, int limit) = 0;
  virtual std::optional<std::string> Replay(const std::string& id) = 0;
};

// "sqlite:FILE" or "postgresql://..." (also "postgres://"); throws std::runtime_error
// naming the problem when the address is neither or the store cannot be opened.
std::unique_ptr<Store> OpenStore(const std::string& address);
