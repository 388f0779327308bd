// The game's sound effects and the music player's instruments, each a function
// that synthesises one WAV's worth of samples.
#pragma once

#include <functional>
#include <vector>

#include "writers.h"

namespace assets {

// A game effect: the sound slot the game loads it into and its synthesis.
struct EffectSynth {
  int slot;
  Sound (*make)();
};
// Every effect, in slot order of the game's sound numbers.
const std::vector<EffectSynth>& effectSynths();

// Seamless loops whose pitch at rate 1.0 is the instrument's reference note:
// lead C5, accompaniment C4, bass C2.
Sound instLead();
Sound instAccompany();
Sound instBass();
// Drum kit 1 (kick, snare, clap, three toms, crash, rimshot) and kit 2 (closed
// and open hat, shaker, tambourine, rim click, cowbell, conga, zap), pads 1..8.
std::function<Sound()> drumSynth(int kit, int pad);

}  // namespace assets
