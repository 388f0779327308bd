// Opening the OpenAL device and context; a failure is a console line, never a stop.
#include "host/audio_opening.h"

#include <cstdio>

ALCdevice* alcDevice;
ALCcontext* alcContext;

void OpenAudio() {
  alcDevice = alcOpenDevice(nullptr);
  if (!alcDevice) {
    std::puts("alcOpenDevice failed");
    std::fflush(stdout);
    return;
  }
  alcContext = alcCreateContext(alcDevice, nullptr);
  if (!alcContext) {
    std::puts("alcCreateContext failed");
    std::fflush(stdout);
    return;
  }
  if (!alcMakeContextCurrent(alcContext)) {
    std::puts("alcMakeContextCurrent failed");
    std::fflush(stdout);
  }
}
