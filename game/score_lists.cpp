// Filing a finished game: its score goes into the best list of the table in use when
// it beats an entry, and always becomes the newest recent score; then the state is
// saved. The layout of the tables in f_scores is described in game/constants.h.
#include "game/app.h"
#include "game/constants.h"
#include "game/ranking.h"

namespace {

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
  if (table < 1 || table > kScoreTables) return 0;
  const int best = kScoreListLength * (table - 1);
  const int score = f_score;

  // A score must beat an entry: among equal scores the older one stays ahead.
  const int rank = ZapFiledPlace(f_scores, best, score) - 1;
  if (rank >= 0) InsertAt(f_scores, best + rank, kScoreListLength - rank, score);
  m_GC_PostScore(table, f_scores[best]);
  m_GC_Badges();

  // Every finished game is the newest recent score, whatever it was.
  InsertAt(f_scores, best + kRecentScoresOffset, kScoreListLength, score);
  // The menu marks where it went for a while.
  f_newEntryPlace = rank + 1;
  f_newEntryUpdates = kNewEntryUpdates;
  m_Save();
  return 0;
}
