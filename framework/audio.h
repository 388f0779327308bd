// rt_audio: the game-facing audio module: loaded sounds, loading them from data paths
// and the channel operations, each forwarded to the audio device in rt_audio_device.
// Relies on the audio device (devices/audio.h).
#pragma once
#include "devices/audio.h"

// One loaded sample as the game holds it (its sound slots are an Array of these). A
// null sample plays nothing.
struct rt_audio_Sound : Object {
  rt_audio_Sound* g_new(gxtkSample* sample);
  rt_audio_Sound* g_new2();  // without a sample
  void mark() override;

  gxtkSample* Sample() const { return f_sample; }

 private:
  gxtkSample* f_sample = nullptr;
};

extern gxtkAudio* rt_audio_device;  // set once when the app device is created

int rt_audio_SetAudioDevice(gxtkAudio* device);
// The channel functions take channels 0..32; any other number is a runtime error
// ("Sound channel out of range"), checked before anything else.
// A new sound for the file, or null (and no sound object) when it cannot be loaded.
rt_audio_Sound* rt_audio_LoadSound(String path);
int rt_audio_PlaySound(rt_audio_Sound* sound, int channel, int flags);  // flags != 0 loops
int rt_audio_StopChannel(int channel);
int rt_audio_SetChannelPan(int channel, float pan);
int rt_audio_SetChannelVolume(int channel, float volume);
int rt_audio_SetChannelRate(int channel, float rate);
