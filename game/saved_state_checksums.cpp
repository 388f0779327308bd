// Checksums of the saved state's sections. Products and sums are done on unsigned
// 32-bit values so that they wrap around as the file format expects (signed overflow
// would be undefined), then read back as signed.
#include "game/saved_state.h"

namespace saved_state {

namespace {

uint32_t U(int32_t v) { return static_cast<uint32_t>(v); }
int32_t S(uint32_t v) { return static_cast<int32_t>(v); }

}  // namespace

int32_t SettingsChecksum(const int* settings) {
  uint32_t sum = 0;
  for (int i = 0; i < kSettings; ++i) sum += U(i) * U(settings[i]);
  return S(sum);
}

int32_t BadgeWord(const bool* flags, int g) {
  uint32_t word = 0;
  for (int k = 0; k < kFlagsPerWord; ++k) {
    if (flags[kFlagsPerWord * g + k]) word |= uint32_t{1} << k;
  }
  return S(word);
}

int32_t BadgeChecksum(const int32_t* words) {
  uint32_t sum = 0;
  for (int g = 0; g < kBadgeWords; ++g) sum += U(words[g]);
  return S(sum);
}

int32_t TableChecksum(int r, const int* best, const int* recent) {
  uint32_t sum = 0;
  for (int j = 0; j < kScoreListLength; ++j) {
    sum += U(j + 4) * U(best[j]);
    sum += U(r + j + 3) * U(recent[j]);
  }
  return S(sum);
}

}  // namespace saved_state
