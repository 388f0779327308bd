// The keyboard layout's key names as one text, so a replay can keep the names the
// recording saw and play back with exactly those, on any machine and in any window
// (the layout is read from outside the game, like the clock and the input).
#pragma once
#include <string>
#include <vector>

// The names the current source gives for the library's keys listed (key numbers the
// library knows, GLFW_KEY_*), one "KEY NAME" line each; keys it names nothing for are
// left out. Empty when the layout names none of them.
std::string KeyLayoutTable(const std::vector<int>& libraryKeys);

// Until ended, KeyLayoutName answers from table (as KeyLayoutTable made it) and names
// nothing else; lines that do not read as "KEY NAME" are left out.
void PlayKeyLayoutTable(const std::string& table);
void EndKeyLayoutPlayback();
