// The statements both stores share, written once: the same SQL runs on SQLite and
// PostgreSQL with numbered parameters ($1...), which both accept.
#pragma once

namespace board_sql {

inline constexpr const char* kGetSecret = "SELECT value FROM meta WHERE key = 'secret'";
inline constexpr const char* kPutSecret =
    "INSERT INTO meta (key, value) VALUES ('secret', $1) ON CONFLICT (key) DO NOTHING";
inline constexpr const char* kTokenUsed = "SELECT 1 FROM runs WHERE token_id = $1";
inline constexpr const char* kAddRun =
    "INSERT INTO runs (id, token_id, board, day, name, score, updates, seconds, seed, issued_ms,"
    " submitted_ms, replay) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12)"
    " ON CONFLICT (token_id) DO NOTHING";
// Rank of a stored run: those ahead of it on its board, plus one.
inline constexpr const char* kRank =
    "SELECT 1 + (SELECT COUNT(*) FROM runs o WHERE o.board = r.board AND o.day = r.day"
    " AND (o.score > r.score OR (o.score = r.score AND o.seq < r.seq))) FROM runs r WHERE r.id = $1";
inline constexpr const char* kBoard =
    "SELECT name, score, id, updates, submitted_ms FROM runs WHERE board = $1 AND day = $2"
    " ORDER BY score DESC, seq ASC LIMIT $3";
inline constexpr const char* kReplay = "SELECT replay FROM runs WHERE id = $1";

// The run columns between the store's own sequence column and its replay column.
inline constexpr const char* kRunColumns =
    "id TEXT NOT NULL UNIQUE, token_id TEXT NOT NULL UNIQUE, board TEXT NOT NULL,"
    " day TEXT NOT NULL, name TEXT NOT NULL, score INTEGER NOT NULL,"
    " updates BIGINT NOT NULL, seconds DOUBLE PRECISION NOT NULL, seed BIGINT NOT NULL,"
    " issued_ms BIGINT NOT NULL, submitted_ms BIGINT NOT NULL,";
inline constexpr const char* kBoardIndex =
    "CREATE INDEX IF NOT EXISTS runs_board ON runs (board, day, score DESC, seq)";

}  // namespace board_sql
