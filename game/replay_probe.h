// What a replay checks of the game: a hash of its whole state (every field of the
// state list, game/state_fields.h) and its score; and the same state as text, one value
// a line, for finding where two runs differ. Reads only; registered with the host at
// start-up.
#pragma once
#include <cstdint>
#include <string>

struct rt_ZAP_MyApp;

uint32_t ZapStateHash(const rt_ZAP_MyApp& game);
std::string ZapStateDump(const rt_ZAP_MyApp& game);
// Makes the game attached to the app device the one replays hash and score.
void ZapRegisterReplayProbe();
