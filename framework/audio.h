// rt_audio: the game-facing audio module. (So far only its device global.)
// Relies on the audio device (devices/audio.h).
#pragma once
#include "devices/audio.h"

extern gxtkAudio* rt_audio_device;  // set once when the app device is created
