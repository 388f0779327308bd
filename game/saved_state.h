// The saved state's layout and arithmetic: 25 settings, 256 badge flags in eight
// words and three score tables, each section followed by its checksum, all written
// as "|"-terminated decimal fields. Shared by m_Save and m_Load (game/saving.cpp).
// Checksums are 32-bit signed sums that wrap around, as the file format requires.
#pragma once
#include <cstdint>

#include "game/constants.h"
#include "runtime/string.h"

namespace saved_state {

// Settings (f_settings, kSettings entries). kSettingSound is the only one whose
// default is not 0. At load the on-screen pad is kept usable: its placement is raised
// to kPadPlaceMin, and a size below kPadSizeSmallest becomes kPadSizeDefault.
constexpr int kSoundDefault = 1;
constexpr int kPadPlaceMin = 64;
constexpr int kPadSizeSmallest = 8;
constexpr int kPadSizeDefault = 10;

// Badge flags (f_badgeGot, kBadges of them), saved as words of 32 flags; flag 32 g + k
// is bit k of word g.
constexpr int kFlagsPerWord = 32;
constexpr int kBadgeWords = kBadges / kFlagsPerWord;

// Score tables (layout in game/constants.h): each saved as its best and recent scores
// interleaved, best 0, recent 0, best 1, ...
constexpr int kFieldsPerTable = 2 * kScoreListLength;

// The whole text: 98 fields, so 99 parts when split at every separator (the last empty).
constexpr int kFields = (kSettings + 1) + (kBadgeWords + 1) + kScoreTables * (kFieldsPerTable + 1);
constexpr int kSeparator = '|';

// Sum of i x entry i.
int32_t SettingsChecksum(const int* settings);
// The word of badge flags 32 g .. 32 g + 31; flag 32 g + 31 is the sign bit.
int32_t BadgeWord(const bool* flags, int g);
// Sum of the eight words.
int32_t BadgeChecksum(const int32_t* words);
// Sum over j of (j + 4) x best j + (r + j + 3) x recent j, for table r (0-based).
int32_t TableChecksum(int r, const int* best, const int* recent);

// A state text cut at every separator, read as numbers. Only the first parts are kept:
// nothing past the last field is ever read, so a huge file costs no more than a
// normal one, and Count() stops at one more than the fields a full text has.
class Parts {
 public:
  explicit Parts(const String& text);
  // Number of parts, at most kFields + 1 (all a full text has).
  int Count() const { return count_; }
  // Part i read as the C library's atoi reads its low bytes:
  // blanks skipped, an optional sign, digits up to the first other character; no
  // digits gives 0. Values beyond the 32-bit range stop at its nearer end; a part
  // past the last reads as 0.
  int32_t Number(int i) const;

 private:
  String text_;
  int start_[kFields + 1];
  int end_[kFields + 1];
  int count_ = 0;
};

}  // namespace saved_state
