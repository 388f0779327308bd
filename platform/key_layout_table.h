// The keyboard layout's key names as one text, so a replay can keep the names the
// recording saw and play back with exactly those, on any machine and in any window
// (the layout is read from outside the game, like the clock and the input).
#pragma once
#include <string>

// Every name the current source gives for a key the library knows, one "KEY NAME" line
// each (KEY the library's key number). Empty when the layout names nothing.
std::string KeyLayoutTable();

// Until ended, KeyLayoutName answers from table (as KeyLayoutTable made it) and names
// nothing else; lines that do not read as "KEY NAME" are left out.
void PlayKeyLayoutTable(const std::string& table);
void EndKeyLayoutPlayback();
