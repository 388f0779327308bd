// The rank of the current score in the highscore table in use, as the game-over
// overlay shows it. A score equal to an entry takes that entry's rank; the table
// itself is not changed here (the title menu files the score).
#include "game/ranking.h"

#include "game/app.h"

namespace {

const char* const kRankTexts[kScoreListLength + 1] = {"",    "1st!", "2nd", "3rd", "4th", "5th",
                                                "6th", "7th",  "8th", "9th", "10th"};

}  // namespace

// The rank is 0 when the score is below the whole table.
String rt_ZAP_MyApp::m_MyNth() {
  const int first = kScoreListLength * (f_scoreTable - 1);
  int rank = 0;
  for (int j = 0; j < kScoreListLength && rank == 0; ++j) {
    if (f_score >= f_scores[first + j]) rank = j + 1;
  }
  return String(kRankTexts[rank]);
}

int ZapFiledPlace(const Array<int>& scores, int first, int score) {
  for (int i = 0; i < kScoreListLength; ++i) {
    if (scores[first + i] < score) return i + 1;
  }
  return 0;
}

String ZapPlaceText(int place) { return String(place >= 1 && place <= kScoreListLength ? kRankTexts[place] : ""); }
