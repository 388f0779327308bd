// RecordingAudio: an audio device that plays nothing and records every channel call
// (stop, play, rate, volume, pan) in order, so tests can see which effects the game
// started and on which channel. Needs no OpenAL context.
#pragma once
#include <vector>

#include "devices/audio.h"

struct RecordingAudio : gxtkAudio {
  struct Call {
    enum Op { kStop, kPlay, kRate, kVolume, kPan } op;
    int channel;
    float value;          // rate, volume or pan; 0 for stop and play
    gxtkSample* sample;   // for play
  };
  std::vector<Call> calls;

  int PlaySample(gxtkSample* sample, int channel, int flags) override;
  int StopChannel(int channel) override;
  int SetVolume(int channel, float volume) override;
  int SetPan(int channel, float pan) override;
  int SetRate(int channel, float rate) override;

  // The rates given to channels, in order: one per effect the game asked for.
  std::vector<float> Rates() const;
  int Count(Call::Op op) const;
};

// Makes a RecordingAudio the audio device the framework plays on (rt_audio_device).
RecordingAudio* InstallRecordingAudio();
