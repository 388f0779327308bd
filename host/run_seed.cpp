// The run's seed, set once at start-up.
#include "host/run_seed.h"

namespace {
bool seeded = false;
uint32_t seed = 0;
}  // namespace

void SetRunSeed(bool given, uint32_t value) {
  seeded = given;
  seed = given ? value : 0;
}

bool RunSeeded() { return seeded; }

uint32_t RunSeed() { return seed; }
