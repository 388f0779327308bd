// What two copies of the game filed, brought together. Each copy keeps the content it
// last read from or wrote to the state file (its base); before it saves, it reads the
// file again and merges what another copy filed since, so that no finished game is
// dropped by the last writer:
//   settings: an entry this copy changed since its base is its own, any other is the file's;
//   badges: earned in either copy;
//   best scores: this copy's list together with the file's entries that its base did not
//     hold, highest first, the top kScoreListLength kept;
//   recent scores: this copy's new games, then the file's new games, then the base list.
#pragma once
#include <cstdint>

#include "game/saved_state.h"
#include "runtime/string.h"

class rt_ZAP_MyApp;

namespace saved_state {

struct Content {
  int settings[kSettings] = {};
  int32_t badgeWords[kBadgeWords] = {};
  int best[kScoreTables][kScoreListLength] = {};
  int recent[kScoreTables][kScoreListLength] = {};  // newest first
};

// Reads a state text as m_Save writes it. A section that the text does not hold in full
// or whose checksum fails is taken from fallback: nothing new can be learnt from it.
Content ReadContent(const String& text, const Content& fallback);

// The text m_Save writes for content.
String TextOf(const Content& content);

Content MergeContent(const Content& base, const Content& ours, const Content& filed);

// The game's saved fields as content, and back.
Content ContentOf(rt_ZAP_MyApp* game);
void ApplyContent(rt_ZAP_MyApp* game, const Content& content);

}  // namespace saved_state
