// gxtkAudio: the audio device, 33 channels over OpenAL sources.
// (Minimal for now: the suspend and resume calls the host makes.)
#pragma once
#include "devices/gxtk_object.h"

struct gxtkAudio : gxtkObject {
  void OnSuspend();
  void OnResume();
};
