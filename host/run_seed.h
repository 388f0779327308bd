// The run's seed. A run may have one (--seed, a board's token, or the replay of such a
// run): the random generator then starts from it when the game is created, and every
// game of the run starts its draws from it instead of from the clock, so everyone
// given the seed plays the same field. Without one, games start from the clock.
#pragma once
#include <cstdint>

void SetRunSeed(bool seeded, uint32_t seed);
bool RunSeeded();
uint32_t RunSeed();
