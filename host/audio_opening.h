// The OpenAL device and context the whole program plays through, opened by the entry
// point before the runtime starts (desktop and browser alike).
#pragma once
#include <AL/alc.h>

extern ALCdevice* alcDevice;    // the playback device; null when opening failed
extern ALCcontext* alcContext;  // current on alcDevice; null when creation failed

// Sound is optional: each failure is reported on standard output and start-up goes on.
void OpenAudio();
