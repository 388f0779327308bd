// The board kept in one SQLite file (the default store): one connection, used by one
// request at a time.
#pragma once
#include <sqlite3.h>

#include <mutex>

#include "store.h"

class SqliteStore : public Store {
 public:
  explicit SqliteStore(const std::string& file);
  ~SqliteStore() override;
  std::string Secret(const std::string& fresh) override;
  bool TokenUsed(const std::string& tokenId) override;
  std::optional<int> AddRun(const StoredRun& run) override;
  std::vector<BoardEntry> Board(const std::string& board, const std::string& day, int limit) override;
  std::optional<std::string> Replay(const std::string& id) override;

 private:
  class Statement;
  void Exec(const char* sql);
  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};
