// The run's seed, set once at start-up, the game's own seed, and the last game's.
#include "host/run_seed.h"

namespace {
bool seeded = false;
uint32_t seed = 0;
bool gameSeeded = false;
uint32_t gameSeed = 0;
LastGame last;
int64_t hostUpdates = 0;
}  // namespace

// Setting the run seed also clears the game's own seed, the last game's record and the update
// count.
void SetRunSeed(bool given, uint32_t value) {
  seeded = given;
  seed = given ? value : 0;
  ResetGameSeeds();
}

void ResetGameSeeds() {
  gameSeeded = false;
  gameSeed = 0;
  last = LastGame();
  hostUpdates = 0;
}

bool RunSeeded() { return seeded; }

uint32_t RunSeed() { return seed; }

void SetGameSeed(bool given, uint32_t value) {
  gameSeeded = given;
  gameSeed = given ? value : 0;
}

// A game counts as seeded if it was given its own seed or the run was; its own seed takes
// precedence over the run's.
bool GameSeeded() { return gameSeeded || seeded; }

uint32_t GameSeedValue() { return gameSeeded ? gameSeed : seed; }

void NoteGameStarted(bool wasSeeded, uint32_t value) {
  last.started = true;
  last.seeded = wasSeeded;
  last.seed = value;
  // The host updates counted so far mark the update this game started in.
  last.startUpdate = hostUpdates;
}

LastGame LastGameStarted() { return last; }

void CountHostUpdate() { ++hostUpdates; }

int64_t HostUpdates() { return hostUpdates; }
