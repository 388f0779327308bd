// Helpers for string tests: a String's characters as a std::u16string, so that
// comparisons show both texts when they fail.
#pragma once
#include <string>

#include "runtime/string.h"

inline std::u16string U(const String& s) { return std::u16string(s.Data(), s.Length()); }
