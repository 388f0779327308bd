// Reading replay files in tests: the last record a file holds (its trailer, when it
// plays to its end), as the tests of recordings and crash replays check it.
#pragma once
#include <string>

#include "framework/replay_records.h"

// The file's last record that reads, or a default record when none does.
ReplayRecord LastReplayRecord(const std::string& path);
