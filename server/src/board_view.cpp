// Board query checks and the board's JSON shape.
#include "board_view.h"

#include "board_rules.h"
#include "utc_day.h"

std::optional<BoardQuery> ReadBoardQuery(const std::string& board, const std::string& day, const std::string& limit,
                                         int64_t nowMs, std::string& refusal) {
  BoardQuery q;
  q.board = board.empty() ? "daily" : board;
  if (q.board == "daily") {
    // A missing day means today's UTC day at nowMs. The free board never reads the day parameter
    // and keeps day "".
    q.day = day.empty() ? UtcDay(nowMs) : day;
    if (!IsUtcDay(q.day)) {
      refusal = "day must be a date, YYYY-MM-DD";
      return std::nullopt;
    }
  } else if (q.board != "free") {
    refusal = "board must be \"daily\" or \"free\"";
    return std::nullopt;
  }
  q.limit = kBoardDefaultLimit;
  if (!limit.empty()) {
    // At most four digits keeps std::stoi clear of overflow and exceptions. "0500" gives 500;
    // "10000", "-5" and "abc" become 0 and are refused.
    const bool digits = limit.size() <= 4 && limit.find_first_not_of("0123456789") == std::string::npos;
    q.limit = digits ? std::stoi(limit) : 0;
    if (q.limit < 1 || q.limit > kBoardLongestLimit) {
      refusal = "limit must be 1 to " + std::to_string(kBoardLongestLimit);
      return std::nullopt;
    }
  }
  return q;
}

nlohmann::json BoardJson(const BoardQuery& query, const std::vector<BoardEntry>& entries) {
  nlohmann::json list = nlohmann::json::array();
  for (const BoardEntry& e : entries) {
    list.push_back({{"rank", e.rank},
                    {"name", e.name},
                    {"score", e.score},
                    {"id", e.id},
                    {"updates", e.updates},
                    {"submitted", UtcTime(e.submittedMs)}});
  }
  // The free board's empty day is sent as JSON null, not "".
  return {{"board", query.board},
          {"day", query.day.empty() ? nlohmann::json(nullptr) : nlohmann::json(query.day)},
          {"entries", list}};
}
