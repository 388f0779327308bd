// Temporary files a save leaves behind when the game is killed between writing and
// renaming (".corvidstate.XXXXXX" beside the state file). Each start removes those of
// its own user that no save can still be writing.
#pragma once
#include <string>

// A save that is still going writes its temporary file within seconds; one untouched
// for longer than this belongs to a copy that died.
constexpr int kStaleTempSeconds = 60;

// Removes the temporary files of statePath: names of exactly statePath + "." + six
// characters, regular files owned by this user, last changed kStaleTempSeconds or more
// before `now`. Returns how many were removed. Call with the folder's lock held.
int RemoveStaleStateTemps(const std::string& statePath, long long now);
