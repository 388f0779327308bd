// The replay tap and the game's probe.
#include "host/replay_tap.h"

// Installed by whichever tap runs; a recorder's destructor resets it to null only while it still
// points at that recorder.
ReplayTap* replay_tap;
ReplayProbe replay_probe;

uint32_t ReplayStateHash() { return replay_probe.stateHash ? replay_probe.stateHash() : 0; }

std::string ReplayStateDump() { return replay_probe.stateDump ? replay_probe.stateDump() : std::string(); }

int ReplayScore() { return replay_probe.score ? replay_probe.score() : 0; }

// With no tap installed, a crash writes no replay and null is returned.
const char* ReplayCrashHook(const char* message, int signal) {
  return replay_tap ? replay_tap->Crash(message, signal) : nullptr;
}
