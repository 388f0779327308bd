// What two copies of the game filed, brought together. Each copy keeps the content it
// last read from or wrote to the state file (its base); before it saves, it reads the
// file again and merges what another copy filed since, so that no finished game is
// dropped by the last writer. A section the file holds unchanged since the base is
// written as this copy has it; otherwise:
//   settings: an entry this copy changed since its base is its own, any other the file's;
//   badges: this copy's, and those the file gained;
//   best scores: this copy's list, with each score the file gained filed into it as a
//     finished game is (it enters before the first entry it beats);
//   recent scores: this copy's new games, then the file's new games, then the rest of
//     this copy's list.
#pragma once
#include "game/state_text.h"

class rt_ZAP_MyApp;

namespace saved_state {

// Reads a state text as m_Save writes it. A section that the text does not hold in full
// or whose checksum fails is taken from fallback: nothing new can be learnt from it.
Content ReadContent(const String& text, const Content& fallback);

Content MergeContent(const Content& base, const Content& ours, const Content& filed);

// The game's saved fields as content, and back.
Content ContentOf(rt_ZAP_MyApp* game);
void ApplyContent(rt_ZAP_MyApp* game, const Content& content);

}  // namespace saved_state
