// VoiceAudio (see voice_audio.h).
#include "voice_audio.h"

int VoiceAudio::PlaySample(gxtkSample* sample, int channel, int flags) {
  const int voice = VoiceOf(channel);
  // Only channels 27 to 31 map to voices (31 gives voice 0); other channels play uncounted, even
  // during a solo.
  if (voice < 0 || voice >= kVoices) return gxtkAudio::PlaySample(sample, channel, flags);
  // A voice other than the soloed one is neither started nor counted, and the call returns 0.
  if (solo >= 0 && voice != solo) return 0;
  ++started[voice];
  return gxtkAudio::PlaySample(sample, channel, flags);
}
