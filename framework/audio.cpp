// rt_audio: module globals.
#include "framework/audio.h"

gxtkAudio* rt_audio_device;
