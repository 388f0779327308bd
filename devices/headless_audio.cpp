// The headless audio device: decoded and checked, never played.
#include "devices/headless_audio.h"

#include "devices/sound_file.h"

// Decodes the file only to check it, then releases the data; returns the given sample as is, or
// null when decoding fails.
gxtkSample* HeadlessAudio::LoadSample__UNSAFE__(gxtkSample* sample, String path) {
  int length = 0, channelCount = 0, format = 0, hertz = 0;
  unsigned char* data = loadSound(path, &length, &channelCount, &format, &hertz);
  if (!data) return nullptr;
  unloadSound(data);
  return sample;
}

gxtkSample* HeadlessAudio::LoadSample(String path) { return LoadSample__UNSAFE__(gc_new<gxtkSample>(), path); }

// Returns 0 when the music file decodes and -1 when it does not; the flags are ignored.
int HeadlessAudio::PlayMusic(String path, int) { return LoadSample(path) ? 0 : -1; }
