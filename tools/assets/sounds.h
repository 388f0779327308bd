// The game's sound effects and the music player's instruments, each a function
// that synthesises one WAV's worth of samples.
#pragma once

#include <functional>

#include "writers.h"

namespace assets {

Sound sfxTick();       // 001: a soft click
Sound sfxArrival();    // 002: falling whoosh, then the landing thump
Sound sfxThrow();      // 003: swish
Sound sfxPickup();     // 004: bright two-step blip
Sound sfxThud();       // 005: thud; also played at half rate for wall bounces
Sound sfxExplosion();  // 006: noise burst with a long decay
Sound sfxTock();       // 095: a soft wood tock
Sound sfxBlip();       // 098: menu blip
Sound sfxChime();      // 099: confirm chime

// Seamless loops whose pitch at rate 1.0 is the instrument's reference note:
// lead C5, accompaniment C4, bass C2.
Sound instLead();
Sound instAccompany();
Sound instBass();
// Drum kit 1 (kick, snare, clap, three toms, crash, rimshot) and kit 2 (closed
// and open hat, shaker, tambourine, rim click, cowbell, conga, zap), pads 1..8.
std::function<Sound()> drumSynth(int kit, int pad);

}  // namespace assets
