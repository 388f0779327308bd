// Pitch tables: playback rates of note numbers 1..32 and of the chord letters that
// name the same notes on a two-row keyboard layout. One octave below and two above
// the reference rate 1.0 (note 13, key 'q'), written to four significant digits.
#include "music/player.h"

namespace {

constexpr int kPitchNotes = 32;

// The table itself, not a formula: most entries are rounded ratios, but a few are
// truncated and the lowest octave is exactly half of the one above.
constexpr float kRates[kPitchNotes + 1] = {
    0.0f,                                                                     // no note
    0.5f,   0.5295f, 0.561f, 0.5945f, 0.63f,  0.6675f, 0.707f, 0.749f,       // 1..8
    0.7935f, 0.841f, 0.891f, 0.944f,  1.0f,   1.059f,  1.122f, 1.189f,       // 9..16
    1.26f,  1.335f,  1.414f, 1.498f,  1.587f, 1.682f,  1.782f, 1.888f,       // 17..24
    2.0f,   2.118f,  2.244f, 2.378f,  2.52f,  2.67f,   2.828f, 2.996f,       // 25..32
};

// Key of note n at index n - 1.
constexpr char kKeys[] = "zsxdcvgbhnjmq2w3er5t6y7ui9o0p[=]";
static_assert(sizeof(kKeys) == kPitchNotes + 1, "one key per note");

}  // namespace

float rt_VERoraru_KVPlayer::m_GetPitch(int note) {
  if (note < 1 || note > kPitchNotes) return 0;
  return kRates[note];
}

float rt_VERoraru_KVPlayer::m_GetPitch_Alpha(int code) {
  for (int n = 1; n <= kPitchNotes; ++n) {
    if (static_cast<unsigned char>(kKeys[n - 1]) == code) return kRates[n];
  }
  return 0;
}
