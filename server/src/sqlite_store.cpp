// SQLite store: the schema made on open, WAL journal so readers never wait on a write.
#include "sqlite_store.h"

#include <filesystem>
#include <stdexcept>

#include "board_sql.h"

namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
  // db is null only when SQLite could not allocate a handle, hence "out of memory" in place of its
  // message.
  throw std::runtime_error("sqlite: " + what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

// A prepared statement, finalized on scope exit.
class SqliteStore::Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    // A length of -1 reads sql up to its terminating zero; a failure throws with the SQL text as
    // context.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail(db, sql);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement& Text(int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at bind time, so the string need not outlive
    // the statement.
    Check(sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& Blob(int i, const std::string& v) {
    Check(sqlite3_bind_blob(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& Int(int i, int64_t v) {
    Check(sqlite3_bind_int64(stmt_, i, v));
    return *this;
  }
  Statement& Real(int i, double v) {
    Check(sqlite3_bind_double(stmt_, i, v));
    return *this;
  }
  // True while a row is there to read.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    // Any result other than ROW or DONE, a constraint error included, throws instead of reading as
    // "no row".
    if (rc != SQLITE_DONE) Fail(db_, "step");
    return false;
  }
  int64_t ColumnInt(int i) { return sqlite3_column_int64(stmt_, i); }
  std::string ColumnBytes(int i) {
    const void* p = sqlite3_column_blob(stmt_, i);
    // sqlite3_column_blob gives null for NULL and for a zero-length value alike, so both read as
    // "".
    if (p == nullptr) return "";  // an empty value
    return std::string(static_cast<const char*>(p), sqlite3_column_bytes(stmt_, i));
  }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) Fail(db_, "bind");
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

SqliteStore::SqliteStore(const std::string& file) {
  const std::filesystem::path parent = std::filesystem::path(file).parent_path();
  // A bare file name has an empty parent, in which case the working folder is used as it is.
  if (!parent.empty()) std::filesystem::create_directories(parent);
  // NOMUTEX opens the connection without SQLite's own locking; mutex_ serializes every use of it
  // instead.
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    // sqlite3_open_v2 can return a handle even when it fails, which still has to be closed;
    // closing null does nothing.
    sqlite3_close(db_);
    throw std::runtime_error("sqlite: cannot open " + file + ": " + why);
  }
  // The secret is in this file: owner only.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // Waits up to 5000 ms for another connection's lock before a statement fails as busy.
  sqlite3_busy_timeout(db_, 5000);
  Exec("PRAGMA journal_mode=WAL");
  // With WAL, NORMAL keeps the file consistent but a power loss may drop the last commits.
  Exec("PRAGMA synchronous=NORMAL");
  Exec("CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value BLOB NOT NULL)");
  // AUTOINCREMENT on seq keeps row numbers from being reused after deletions.
  Exec((std::string("CREATE TABLE IF NOT EXISTS runs (seq INTEGER PRIMARY KEY AUTOINCREMENT, ") +
        board_sql::kRunColumns + " replay BLOB NOT NULL)")
           .c_str());
  Exec(board_sql::kBoardIndex);
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

void SqliteStore::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string why = error ? error : "";
    sqlite3_free(error);
    throw std::runtime_error(std::string("sqlite: ") + sql + ": " + why);
  }
}

std::string SqliteStore::Secret(const std::string& fresh) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The put statement is a temporary, finalized at the end of this line, before the read; per the
  // Store contract the read then returns whichever secret is kept.
  Statement(db_, board_sql::kPutSecret).Blob(1, fresh).Step();
  Statement get(db_, board_sql::kGetSecret);
  if (!get.Step()) Fail(db_, "the secret was not kept");
  return get.ColumnBytes(0);
}

bool SqliteStore::TokenUsed(const std::string& tokenId) {
  std::lock_guard<std::mutex> lock(mutex_);
  // True exactly when the lookup yields a row.
  return Statement(db_, board_sql::kTokenUsed).Text(1, tokenId).Step();
}

std::optional<int> SqliteStore::AddRun(const StoredRun& run) {
  std::lock_guard<std::mutex> lock(mutex_);
  Statement(db_, board_sql::kAddRun)
      .Text(1, run.id).Text(2, run.tokenId).Text(3, run.board).Text(4, run.day).Text(5, run.name)
      .Int(6, run.score).Int(7, run.updates).Real(8, run.seconds).Int(9, run.seed)
      .Int(10, run.issuedMs).Int(11, run.submittedMs).Blob(12, run.replay)
      .Step();
  // No changed row is taken to mean the token's nonce is already stored; this relies on kAddRun
  // adding nothing in that case, since a constraint error would instead throw from Step.
  if (sqlite3_changes(db_) == 0) return std::nullopt;
  // The rank is read under the same lock, so no other AddRun lands between the insert and the
  // count.
  Statement rank(db_, board_sql::kRank);
  rank.Text(1, run.id);
  if (!rank.Step()) Fail(db_, "the run was not kept");
  return static_cast<int>(rank.ColumnInt(0));
}

std::vector<BoardEntry> SqliteStore::Board(const std::string& board, const std::string& day, int limit) {
  std::lock_guard<std::mutex> lock(mutex_);
  Statement query(db_, board_sql::kBoard);
  query.Text(1, board).Text(2, day).Int(3, limit);
  std::vector<BoardEntry> entries;
  while (query.Step()) {
    BoardEntry e;
    // Rank is the position in the returned order, so tied scores still get distinct consecutive
    // ranks, in the order the query sorts them.
    e.rank = static_cast<int>(entries.size()) + 1;
    e.name = query.ColumnBytes(0);
    e.score = static_cast<int>(query.ColumnInt(1));
    e.id = query.ColumnBytes(2);
    e.updates = query.ColumnInt(3);
    e.submittedMs = query.ColumnInt(4);
    entries.push_back(e);
  }
  return entries;
}

std::optional<std::string> SqliteStore::Replay(const std::string& id) {
  std::lock_guard<std::mutex> lock(mutex_);
  Statement query(db_, board_sql::kReplay);
  query.Text(1, id);
  // An unknown id gives nothing rather than an empty replay.
  if (!query.Step()) return std::nullopt;
  return query.ColumnBytes(0);
}
