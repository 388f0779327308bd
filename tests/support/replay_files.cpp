// Replay files read back in tests.
#include "support/replay_files.h"

#include "framework/replay_reader.h"
#include "host/replay_player.h"

// Each record that reads overwrites last, stopping at the first that does not. A bad header or no
// records leaves the default record.
ReplayRecord LastReplayRecord(const std::string& path) {
  const ReplayFile file = LoadReplayFile(path);
  ReplayReader reader(file.bytes.data(), file.bytes.size());
  ReplayHeader header;
  ReplayRecord record, last;
  if (reader.ReadHeader(&header) == ReplayStatus::kOk) {
    while (reader.Next(&record) == ReplayStatus::kOk) last = record;
  }
  return last;
}
