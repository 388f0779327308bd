// What a replay checks of the game: a hash of its whole state (every field that can
// steer what it does next, the tables, the draw list in use, the random generator)
// and its score. Reads only; registered with the host at start-up.
#pragma once
#include <cstdint>

struct rt_ZAP_MyApp;

uint32_t ZapStateHash(const rt_ZAP_MyApp& game);
// Makes the game attached to the app device the one replays hash and score.
void ZapRegisterReplayProbe();
