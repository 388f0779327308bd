// Reading, writing and merging the saved content (rules in the header).
#include "game/state_merge.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "game/app.h"

namespace saved_state {

namespace {

// How many entries at the front of list are new since base: the fewest k for which
// the rest of list is base moved down by k.
int NewAtFront(const int* list, const int* base) {
  for (int k = 0; k < kScoreListLength; ++k) {
    if (std::equal(list + k, list + kScoreListLength, base)) return k;
  }
  return kScoreListLength;
}

// Files each score the file gained since base into this copy's list, as a finished game
// is filed (game/score_lists.cpp): it enters before the first entry it beats, and the
// last entry drops out; one that beats none stays out.
void MergeBest(const int* base, const int* ours, const int* filed, int* out) {
  std::copy(ours, ours + kScoreListLength, out);
  std::unordered_map<int, int> baseCount;
  for (int j = 0; j < kScoreListLength; ++j) ++baseCount[base[j]];
  for (int j = 0; j < kScoreListLength; ++j) {
    int& left = baseCount[filed[j]];
    if (left > 0) {
      --left;
      continue;
    }
    int* beaten = std::find_if(out, out + kScoreListLength, [&](int entry) { return entry < filed[j]; });
    if (beaten == out + kScoreListLength) continue;
    std::copy_backward(beaten, out + kScoreListLength - 1, out + kScoreListLength);
    *beaten = filed[j];
  }
}

void MergeRecent(const int* base, const int* ours, const int* filed, int* out) {
  const int oursNew = NewAtFront(ours, base);
  std::vector<int> all(ours, ours + oursNew);
  all.insert(all.end(), filed, filed + NewAtFront(filed, base));
  all.insert(all.end(), ours + oursNew, ours + kScoreListLength);
  std::copy(all.begin(), all.begin() + kScoreListLength, out);
}

}  // namespace

Content ReadContent(const String& text, const Content& fallback) {
  const StateTextReading reading = ReadStateText(text);
  Content content = fallback;
  if (!reading.complete) return content;
  if (reading.settings.valid) {
    std::copy(reading.content.settings, reading.content.settings + kSettings, content.settings);
  }
  if (reading.badges.valid) {
    std::copy(reading.content.badgeWords, reading.content.badgeWords + kBadgeWords, content.badgeWords);
  }
  for (int r = 0; r < kScoreTables; ++r) {
    if (!reading.tables[r].valid) continue;
    std::copy(reading.content.best[r], reading.content.best[r] + kScoreListLength, content.best[r]);
    std::copy(reading.content.recent[r], reading.content.recent[r] + kScoreListLength, content.recent[r]);
  }
  return content;
}

Content MergeContent(const Content& base, const Content& ours, const Content& filed) {
  Content merged;
  for (int i = 0; i < kSettings; ++i) {
    merged.settings[i] = ours.settings[i] != base.settings[i] ? ours.settings[i] : filed.settings[i];
  }
  for (int g = 0; g < kBadgeWords; ++g) {
    merged.badgeWords[g] = ours.badgeWords[g] | (filed.badgeWords[g] & ~base.badgeWords[g]);
  }
  for (int r = 0; r < kScoreTables; ++r) {
    MergeBest(base.best[r], ours.best[r], filed.best[r], merged.best[r]);
    MergeRecent(base.recent[r], ours.recent[r], filed.recent[r], merged.recent[r]);
  }
  return merged;
}

Content ContentOf(rt_ZAP_MyApp* game) {
  Content content;
  for (int i = 0; i < kSettings; ++i) content.settings[i] = game->f_settings[i];
  for (int g = 0; g < kBadgeWords; ++g) content.badgeWords[g] = BadgeWord(game->f_badgeGot.Data(), g);
  for (int r = 0; r < kScoreTables; ++r) {
    for (int j = 0; j < kScoreListLength; ++j) {
      content.best[r][j] = game->f_scores[kScoreListLength * r + j];
      content.recent[r][j] = game->f_scores[kScoreListLength * r + kRecentScoresOffset + j];
    }
  }
  return content;
}

void ApplyContent(rt_ZAP_MyApp* game, const Content& content) {
  for (int i = 0; i < kSettings; ++i) game->f_settings[i] = content.settings[i];
  for (int g = 0; g < kBadgeWords; ++g) {
    const uint32_t bits = static_cast<uint32_t>(content.badgeWords[g]);
    for (int k = 0; k < kFlagsPerWord; ++k) game->f_badgeGot[kFlagsPerWord * g + k] = ((bits >> k) & 1) != 0;
  }
  for (int r = 0; r < kScoreTables; ++r) {
    for (int j = 0; j < kScoreListLength; ++j) {
      game->f_scores[kScoreListLength * r + j] = content.best[r][j];
      game->f_scores[kScoreListLength * r + kRecentScoresOffset + j] = content.recent[r][j];
    }
  }
}

}  // namespace saved_state
