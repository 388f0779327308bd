// Opening the OpenAL device and context; a failure is a line on standard error, never a stop.
#include "host/audio_opening.h"

#include <cstdio>

ALCdevice* alcDevice;
ALCcontext* alcContext;

void OpenAudio() {
  alcDevice = alcOpenDevice(nullptr);
  if (!alcDevice) {
    std::fputs("alcOpenDevice failed\n", stderr);
    return;
  }
  alcContext = alcCreateContext(alcDevice, nullptr);
  if (!alcContext) {
    std::fputs("alcCreateContext failed\n", stderr);
    return;
  }
  if (!alcMakeContextCurrent(alcContext)) {
    std::fputs("alcMakeContextCurrent failed\n", stderr);
  }
}
