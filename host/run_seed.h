// The run's seed and each game's. A run may have one (--seed, or the replay of such a
// run): the random generator then starts from it when the game is created, and every
// game of the run starts its draws from it instead of from the clock, so everyone given
// the seed plays the same field. The game may also name the seed of its next games
// itself (a board's token, which reached it through the recorded network door), which
// then wins over the run's. Without either, games start from the clock.
#pragma once
#include <cstdint>

// Also forgets the game's own seed and the last game (ResetGameSeeds).
void SetRunSeed(bool seeded, uint32_t seed);
bool RunSeeded();
uint32_t RunSeed();

// The seed the game's next games start from: seeded with seed, or (seeded false) the
// run's seed or the clock as above. Kept until set again; cleared by SetRunSeed.
void SetGameSeed(bool seeded, uint32_t seed);
bool GameSeeded();  // the game's own, or the run's
uint32_t GameSeedValue();

// The last game started in this process: its seed, whether it was seeded, and the
// update (1-based, counting every update the host ran) it started in. For the replay
// verdict, which reports the last game of a file.
struct LastGame {
  bool started = false;
  bool seeded = false;
  uint32_t seed = 0;
  int64_t startUpdate = 0;
};
void NoteGameStarted(bool seeded, uint32_t seed);
LastGame LastGameStarted();
// Back to no game seed, no game started and no update run (a new run in this process).
void ResetGameSeeds();
// The host's count of updates run, which NoteGameStarted takes its update from.
void CountHostUpdate();
int64_t HostUpdates();
