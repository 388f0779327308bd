// gxtkAudio: placeholder bodies until the full device lands.
#include "devices/audio.h"

void gxtkAudio::OnSuspend() {}
void gxtkAudio::OnResume() {}
