// rt_audio: the module's global, rt_audio_Sound and the module's functions: loading
// through the data path rules and channel operations on rt_audio_device.
#include "framework/audio.h"

#include "platform/data_path.h"

gxtkAudio* rt_audio_device;

rt_audio_Sound* rt_audio_Sound::g_new(gxtkSample* sample) {
  gc_assign(f_sample, sample);
  return this;
}

rt_audio_Sound* rt_audio_Sound::g_new2() { return this; }

void rt_audio_Sound::mark() { gc_enqueue(f_sample); }

int rt_audio_SetAudioDevice(gxtkAudio* device) {
  gc_assign(rt_audio_device, device);
  return 0;
}

rt_audio_Sound* rt_audio_LoadSound(String path) {
  gxtkSample* sample = rt_audio_device->LoadSample(rt_data_FixDataPath(path));
  if (!sample) return nullptr;
  return gc_new<rt_audio_Sound>()->g_new(sample);
}

int rt_audio_PlaySound(rt_audio_Sound* sound, int channel, int flags) {
  if (sound && sound->f_sample) rt_audio_device->PlaySample(sound->f_sample, channel, flags);
  return 0;
}

int rt_audio_StopChannel(int channel) {
  rt_audio_device->StopChannel(channel);
  return 0;
}

int rt_audio_SetChannelPan(int channel, float pan) {
  rt_audio_device->SetPan(channel, pan);
  return 0;
}

int rt_audio_SetChannelVolume(int channel, float volume) {
  rt_audio_device->SetVolume(channel, volume);
  return 0;
}

int rt_audio_SetChannelRate(int channel, float rate) {
  rt_audio_device->SetRate(channel, rate);
  return 0;
}
