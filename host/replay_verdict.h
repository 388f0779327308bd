// How a playback ended, as `zorblat --verify FILE --json` says it: one JSON object on one
// line, for a program to read (the board server), with the file's format and game
// version, the seed of its last game and whether it was seeded, the updates played and their game time, the final score, whether
// the state hash matched and the first update where the game was seen to go another
// way. A file refused before playing carries its reason and no updates.
#pragma once
#include <cstdint>
#include <string>

#include "framework/replay_records.h"

struct ReplayVerdict {
  int status = 0;            // the exit status (kReplayMatched, kReplayDiffered, ...)
  uint32_t format = 0;       // the file's format version; 0 when it is no replay at all
  std::string version;       // the game version that recorded it
  uint32_t seed = 0;
  bool seeded = false;       // every game started from seed, not from the clock
  int64_t updates = 0;       // played
  int64_t gameUpdates = 0;   // of those, the last game's (from the update it started in)
  int score = 0;
  bool hashOk = false;
  int64_t divergedAt = -1;   // -1: it did not go another way
  std::string reason;        // the outcome in words, as the playback's line says it
};

std::string ReplayVerdictJson(const ReplayVerdict& verdict);

// text as a JSON string, quotes included: control characters, quotes and backslashes
// escaped, and any byte that is not part of valid UTF-8 replaced by U+FFFD, so the
// result is always valid JSON whatever a file name holds.
std::string JsonString(const std::string& text);
