// rt_audio: the module's global, rt_audio_Sound and the module's functions: loading
// through the data path rules and channel operations on rt_audio_device.
#include "framework/audio.h"

#include "platform/data_path.h"
#include "runtime/errors.h"  // Error, for channels out of range

gxtkAudio* rt_audio_device;

namespace {

// The device does not check channel numbers: one past its channels would reach memory
// that is not a channel. Like a frame outside its image, that is a runtime error.
[[noreturn]] __attribute__((noinline, cold)) void rt_audio_ChannelError() {
  Error(String("Sound channel out of range"));
}

inline void rt_audio_CheckChannel(int channel) {
  if (static_cast<unsigned>(channel) >= static_cast<unsigned>(gxtkAudio::kChannels)) rt_audio_ChannelError();
}

}  // namespace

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
  String fixed = rt_data_FixDataPath(path);
  gxtkSample* sample = rt_audio_device->LoadSample(fixed);
  if (!sample) {
    rt_data_NoteMissing(fixed);
    return nullptr;
  }
  return gc_new<rt_audio_Sound>()->g_new(sample);
}

int rt_audio_PlaySound(rt_audio_Sound* sound, int channel, int flags) {
  rt_audio_CheckChannel(channel);
  if (sound && sound->Sample()) rt_audio_device->PlaySample(sound->Sample(), channel, flags);
  return 0;
}

int rt_audio_StopChannel(int channel) {
  rt_audio_CheckChannel(channel);
  rt_audio_device->StopChannel(channel);
  return 0;
}

int rt_audio_SetChannelPan(int channel, float pan) {
  rt_audio_CheckChannel(channel);
  rt_audio_device->SetPan(channel, pan);
  return 0;
}

int rt_audio_SetChannelVolume(int channel, float volume) {
  rt_audio_CheckChannel(channel);
  rt_audio_device->SetVolume(channel, volume);
  return 0;
}

int rt_audio_SetChannelRate(int channel, float rate) {
  rt_audio_CheckChannel(channel);
  rt_audio_device->SetRate(channel, rate);
  return 0;
}
