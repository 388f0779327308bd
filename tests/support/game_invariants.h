// The game's state after any update must hold together: bags carried 0..5, tanks
// inside the field, bags on or near the screen, kinds, owners and countdowns in range,
// the unused tails of the record tables untouched, and the draw list within its limit.
#pragma once
#include <string>

struct rt_ZAP_MyApp;

// The logical field tanks and bags must keep inside, in logical pixels.
struct PlayField {
  float width, height;
};

// The field the game uses now: the logical screen (rt_ZAP_jscrw x rt_ZAP_jscrh).
PlayField CurrentPlayField();

// What is wrong with the game's state, one phrase per fault ("; " between them);
// empty when all holds. A caller whose window changes size passes the largest field
// of the game: what lay inside it stays valid until the game moves it (bags at rest
// are never pulled in, and nothing is clamped while assets reload).
std::string GameInvariantFaults(rt_ZAP_MyApp* game, PlayField field);
inline std::string GameInvariantFaults(rt_ZAP_MyApp* game) { return GameInvariantFaults(game, CurrentPlayField()); }
