// Board names: ASCII letters and digits, space, '-', '_' and '.'.
#include "player_name.h"

bool IsPlayerName(const std::string& name) {
  // size() counts bytes, and any byte outside ASCII fails the character tests below.
  if (name.empty() || name.size() > kLongestPlayerName) return false;
  bool visible = false;
  for (const char c : name) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != ' ' && c != '-' && c != '_' && c != '.') return false;
    // This becomes true at the first character that is not a space, so "   " is refused and " a "
    // is allowed.
    visible = visible || c != ' ';
  }
  return visible;
}
