// Cutting a state text into its "|"-separated parts and reading a part as a number.
// Written over the text's characters directly: a loaded file may be anything (hand
// edits, garbage, a huge file), and reading it must neither crash nor grow with it.
#include <climits>
#include <cstdint>

#include "game/saved_state.h"

namespace saved_state {

namespace {

// The C library's isspace in the C locale, which atoi skips.
bool IsBlank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

Parts::Parts(const String& text) : text_(text) {
  const Char* data = text_.Data();
  const int length = text_.Length();
  int start = 0;
  // Every separator ends a part; what follows the last one is the final part.
  for (int i = 0; i < length && count_ < kFields; ++i) {
    if (data[i] == kSeparator) {
      start_[count_] = start;
      end_[count_] = i;
      ++count_;
      start = i + 1;
    }
  }
  // The last part kept runs to the next separator or the end (further parts are
  // never read, so they are neither cut nor counted).
  int end = start;
  while (end < length && data[end] != kSeparator) ++end;
  start_[count_] = start;
  end_[count_] = end;
  ++count_;
}

int32_t Parts::Number(int i) const {
  if (i < 0 || i >= count_) return 0;  // no such part reads like an empty one
  const Char* data = text_.Data();
  int pos = start_[i];
  const int end = end_[i];
  // Characters are read by their low byte, as a narrowed C string would be; a zero
  // byte ends that string.
  auto byte = [&](int p) { return static_cast<unsigned char>(data[p] & 0xFF); };
  while (pos < end && byte(pos) != 0 && IsBlank(byte(pos))) ++pos;
  bool negative = false;
  if (pos < end && (byte(pos) == '+' || byte(pos) == '-')) {
    negative = byte(pos) == '-';
    ++pos;
  }
  // Magnitude capped just past the 32-bit range, so any number of digits is safe.
  constexpr int64_t kCap = int64_t{INT32_MAX} + 1;
  int64_t magnitude = 0;
  while (pos < end && byte(pos) >= '0' && byte(pos) <= '9') {
    magnitude = magnitude * 10 + (byte(pos) - '0');
    if (magnitude > kCap) magnitude = kCap;
    ++pos;
  }
  int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) value = INT32_MAX;
  return static_cast<int32_t>(value);
}

}  // namespace saved_state
