// rt_audio_Sound: one loaded sample as the game holds it (its 100 sound slots are an
// Array of these). A null sample plays nothing. Relies on devices/audio.h.
#pragma once
#include "devices/audio.h"

struct rt_audio_Sound : Object {
  gxtkSample* f_sample = nullptr;

  rt_audio_Sound* g_new(gxtkSample* sample);
  rt_audio_Sound* g_new2();  // without a sample
  void mark() override;
};
