// The names the board shows: 1 to 16 characters, each a letter, a digit, a space or
// one of "-_.", and not all spaces.
#pragma once
#include <string>

inline constexpr size_t kLongestPlayerName = 16;

bool IsPlayerName(const std::string& name);
