// UTC calendar days and times as the board names them: "YYYY-MM-DD" and
// "YYYY-MM-DDTHH:MM:SSZ".
#pragma once
#include <cstdint>
#include <string>

std::string UtcDay(int64_t unixMs);
std::string UtcTime(int64_t unixMs);
// True for a well-formed "YYYY-MM-DD" of a real date.
bool IsUtcDay(const std::string& text);
