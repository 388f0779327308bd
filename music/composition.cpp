// Composition: the player's random draws, the chord progressions, and what happens at
// the end of every bar (the chord queue moves on) and at the start of every section
// (each voice draws its pattern, whether it is silent in the section after, and
// whether it may lead in). Every draw follows a reseed from the song seed and the
// section number, so a song with a given seed always composes the same piece. The
// player draws from a generator of its own (f_random): the game's draws, and so a
// replay's course, are the same whether the music plays or not.
#include <cmath>

#include "framework/random.h"
#include "music/player.h"

namespace {

constexpr int kSectionSeedStep = 9;  // seed = 9 * section + song seed (+ 7 * voice)
constexpr int kVoiceSeedStep = 7;
constexpr int kBarDiscards = 16;     // draws thrown away after each reseed
constexpr int kSectionDiscards = 11;

const char* const kProgressions[] = {"qqqq", "qqjj", "qqbb", "qbqb", "qqqj", "qqzz"};
constexpr int kProgressionCount = sizeof(kProgressions) / sizeof(kProgressions[0]);
constexpr int kFallbackProgression = 1;
constexpr int kLastProgressionDrawn = 4;  // "qqzz" is never drawn

}  // namespace

int rt_VERoraru_KVPlayer::m_Rand(float lo, float hi) {
  const float r = rt_random_StepOwn(&f_random);
  return static_cast<int>(std::floor(lo + (hi + 0.99f - lo) * r));
}

String rt_VERoraru_KVPlayer::m_KV_GetChord(int n) {
  if (n < 0 || n >= kProgressionCount) n = kFallbackProgression;
  return String(kProgressions[n]);
}

void rt_VERoraru_KVPlayer::Reseed(int extra, int discards) {
  // Unsigned: the generator's state wraps around, and so may the sum.
  f_random = static_cast<int>(kSectionSeedStep * static_cast<unsigned>(f_section) +
                                    static_cast<unsigned>(f_songSeed) + static_cast<unsigned>(extra));
  for (int i = 0; i < discards; ++i) m_Rand(1, 5);
}

// A queue of one letter becomes a fresh progression behind it, and every bar end takes
// one letter off; an empty queue stays empty (no transposition).
void rt_VERoraru_KVPlayer::EndBar() {
  Reseed(0, kBarDiscards);
  if (f_chordQueue.Length() == 1) f_chordQueue = String(" ") + m_KV_GetChord(m_Rand(0, kLastProgressionDrawn));
  if (f_chordQueue.Length() > 1) f_chordQueue = f_chordQueue.Slice(1);
  f_barsLeft -= 1;
  if (f_barsLeft <= 0) StartSection();
}

// Silences are decided one section ahead, which is what lets a voice lead in.
void rt_VERoraru_KVPlayer::StartSection() {
  Reseed(0, kSectionDiscards);
  f_barsLeft = 2 * m_Rand(1, 2);
  f_section += 1;
  for (int v = 0; v < f_voiceCount; ++v) {
    Reseed(kVoiceSeedStep * v, kSectionDiscards);
    f_pattern[v] = m_Rand(0, f_lastPattern[v]);
    f_muted[v] = f_mutedNext[v];
    f_mutedNext[v] = m_Rand(0, 1);
    f_leadIn[v] = m_Rand(0, 1);
  }
  // The two drum voices are never silent together.
  if (f_muted[kv::kDrumVoiceA] == 1 && f_muted[kv::kDrumVoiceB] == 1) f_muted[kv::kDrumVoiceA] = 0;
}
