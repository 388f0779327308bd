// VoiceAudio: the real audio device, counting the samples started on each of the music
// player's voice channels and, when one voice is soloed, starting only that voice's.
#pragma once
#include "devices/audio.h"

struct VoiceAudio : gxtkAudio {
  static constexpr int kTopChannel = 32;  // voice v plays on channel 31 - v
  static constexpr int kVoices = 5;

  int solo = -1;             // the only voice heard; -1 = all
  int started[kVoices] = {};  // samples started per voice

  int PlaySample(gxtkSample* sample, int channel, int flags) override;

  static int VoiceOf(int channel) { return kTopChannel - 1 - channel; }
};
