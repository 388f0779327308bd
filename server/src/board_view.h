// GET /api/board: one board's top entries as JSON, from the query's board, day and limit.
#pragma once
#include <optional>
#include <string>

#include "api_reply.h"
#include "store.h"

struct BoardQuery {
  std::string board;  // "daily" or "free"
  std::string day;    // "YYYY-MM-DD" for daily (today when not given); "" for free
  int limit = 0;
};

// Empty query values stand for "not given"; a refusal's text when the query is wrong.
std::optional<BoardQuery> ReadBoardQuery(const std::string& board, const std::string& day, const std::string& limit,
                                         int64_t nowMs, std::string& refusal);
nlohmann::json BoardJson(const BoardQuery& query, const std::vector<BoardEntry>& entries);
