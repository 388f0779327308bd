// The daily game's seed: a keyed hash of the UTC day, so nobody without the server's
// secret can learn (and practise) a day's map before it comes.
#pragma once
#include <cstdint>
#include <string>

uint32_t DailySeed(const std::string& dailyKey, const std::string& day);
