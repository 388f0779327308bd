// PostgreSQL store through libpqxx: the schema made on open, bytea for the secret and
// the replays.
#include "postgres_store.h"

#include <pqxx/pqxx>

#include "board_sql.h"

// A connection taken from the pool for one call and given back when it ends.
class PostgresStore::Lease {
 public:
  explicit Lease(PostgresStore& store) : store_(store) {
    std::unique_lock<std::mutex> lock(store_.mutex_);
    // The wait has no timeout: a call blocks until another lease hands its connection back.
    store_.returned_.wait(lock, [&] { return !store_.idle_.empty(); });
    connection_ = std::move(store_.idle_.back());
    store_.idle_.pop_back();
  }
  ~Lease() {
    std::lock_guard<std::mutex> lock(store_.mutex_);
    store_.idle_.push_back(std::move(connection_));
    // Each returned connection wakes only one waiter, since only one can take it.
    store_.returned_.notify_one();
  }
  pqxx::connection& operator*() { return *connection_; }

 private:
  PostgresStore& store_;
  std::unique_ptr<pqxx::connection> connection_;
};

namespace {

// Prepared statements belong to one connection, so every pooled connection prepares the full set.
void Prepare(pqxx::connection& c) {
  c.prepare("get_secret", board_sql::kGetSecret);
  c.prepare("put_secret", board_sql::kPutSecret);
  c.prepare("token_used", board_sql::kTokenUsed);
  c.prepare("add_run", board_sql::kAddRun);
  c.prepare("rank", board_sql::kRank);
  c.prepare("board", board_sql::kBoard);
  c.prepare("replay", board_sql::kReplay);
}

// pqxx::binarystring decodes the bytea field into raw bytes.
std::string Bytes(const pqxx::field& f) { return pqxx::binarystring(f).str(); }

}  // namespace

PostgresStore::PostgresStore(const std::string& address, int connections) {
  for (int i = 0; i < connections; ++i) {
    auto c = std::make_unique<pqxx::connection>(address);
    // Only the first connection creates the schema. The tables and index exist before the other
    // connections prepare statements that name them.
    if (i == 0) {
      pqxx::work schema(*c);
      // Two servers starting on one empty database make the schema one at a time.
      schema.exec("SELECT pg_advisory_xact_lock(7301)");
      schema.exec("CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value BYTEA NOT NULL)");
      schema.exec(std::string("CREATE TABLE IF NOT EXISTS runs (seq BIGSERIAL PRIMARY KEY, ") +
                  board_sql::kRunColumns + " replay BYTEA NOT NULL)");
      schema.exec(board_sql::kBoardIndex);
      schema.commit();
    }
    Prepare(*c);
    idle_.push_back(std::move(c));
  }
}

PostgresStore::~PostgresStore() = default;

std::string PostgresStore::Secret(const std::string& fresh) {
  Lease c(*this);
  pqxx::work w(*c);
  // The insert does nothing if a secret is already stored, so the first server's fresh value wins
  // and every later call reads that one back, both steps in one transaction.
  w.exec_prepared("put_secret", pqxx::binarystring(fresh.data(), fresh.size()));
  const pqxx::result r = w.exec_prepared("get_secret");
  w.commit();
  return Bytes(r.at(0)[0]);
}

bool PostgresStore::TokenUsed(const std::string& tokenId) {
  Lease c(*this);
  pqxx::read_transaction w(*c);
  return !w.exec_prepared("token_used", tokenId).empty();
}

std::optional<int> PostgresStore::AddRun(const StoredRun& run) {
  Lease c(*this);
  pqxx::work w(*c);
  // The unsigned 32-bit seed is widened to int64_t for the BIGINT column.
  const pqxx::result added = w.exec_prepared(
      "add_run", run.id, run.tokenId, run.board, run.day, run.name, run.score, run.updates, run.seconds,
      static_cast<int64_t>(run.seed), run.issuedMs, run.submittedMs,
      pqxx::binarystring(run.replay.data(), run.replay.size()));
  // No row was inserted because a run already holds this token_id. nullopt tells the caller the
  // token was already used, which also settles two submissions racing with one token.
  if (added.affected_rows() == 0) return std::nullopt;
  // The rank is read in the same transaction, so it counts the row just inserted.
  const pqxx::result rank = w.exec_prepared("rank", run.id);
  w.commit();
  return rank.at(0)[0].as<int>();
}

std::vector<BoardEntry> PostgresStore::Board(const std::string& board, const std::string& day, int limit) {
  Lease c(*this);
  pqxx::read_transaction w(*c);
  std::vector<BoardEntry> entries;
  for (const pqxx::row& row : w.exec_prepared("board", board, day, limit)) {
    BoardEntry e;
    // The rank is the row's position in the query's order (score descending, then seq). This
    // agrees with kRank's count of the runs ahead.
    e.rank = static_cast<int>(entries.size()) + 1;
    e.name = row[0].as<std::string>();
    e.score = row[1].as<int>();
    e.id = row[2].as<std::string>();
    e.updates = row[3].as<int64_t>();
    e.submittedMs = row[4].as<int64_t>();
    entries.push_back(e);
  }
  return entries;
}

std::optional<std::string> PostgresStore::Replay(const std::string& id) {
  Lease c(*this);
  pqxx::read_transaction w(*c);
  const pqxx::result r = w.exec_prepared("replay", id);
  // An unknown id gives no rows and so nullopt.
  if (r.empty()) return std::nullopt;
  return Bytes(r[0][0]);
}
