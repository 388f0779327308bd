// The board kept in PostgreSQL (--db postgresql://...): a few connections, each with
// the board's statements prepared, lent to one request at a time.
#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include <pqxx/connection>

#include "store.h"

class PostgresStore : public Store {
 public:
  explicit PostgresStore(const std::string& address, int connections = 4);
  ~PostgresStore() override;
  std::string Secret(const std::string& fresh) override;
  bool TokenUsed(const std::string& tokenId) override;
  std::optional<int> AddRun(const StoredRun& run) override;
  std::vector<BoardEntry> Board(const std::string& board, const std::string& day, int limit) override;
  std::optional<std::string> Replay(const std::string& id) override;

 private:
  class Lease;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<pqxx::connection>> idle_;
};
