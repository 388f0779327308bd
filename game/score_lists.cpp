// Filing a finished game: its score goes into the best list of the table in use when
// it beats an entry, and always becomes the newest recent score; then the state is
// saved. Layout of f_scores: table t keeps its best ten, best first, from 10 (t - 1)
// and its ten most recent, newest first, 30 entries further on.
#include "game/app.h"

namespace {

constexpr int kTables = 3;
constexpr int kListLength = 10;
constexpr int kRecentOffset = 30;  // from a table's best list to its recent list

// Moves entries first .. first + count - 2 one place down, dropping the last, and
// stores value at first.
void InsertAt(Array<int>& scores, int first, int count, int value) {
  for (int k = first + count - 1; k > first; --k) scores[k] = scores[k - 1];
  scores[first] = value;
}

}  // namespace

int rt_ZAP_MyApp::m_LoadMenu() {
  const int table = f_scoreTable;
  // The game only ever uses table 2; any other number would file outside the tables.
  if (table < 1 || table > kTables) return 0;
  const int best = kListLength * (table - 1);
  const int score = f_score;

  // A score must beat an entry: among equal scores the older one stays ahead.
  int rank = -1;
  for (int i = 0; i < kListLength; ++i) {
    if (rank == -1 && f_scores[best + i] < score) rank = i;
  }
  if (rank >= 0) InsertAt(f_scores, best + rank, kListLength - rank, score);
  m_GC_PostScore(table, f_scores[best]);
  m_GC_Badges();

  // Every finished game is the newest recent score, whatever it was.
  InsertAt(f_scores, best + kRecentOffset, kListLength, score);
  m_Save();
  return 0;
}
