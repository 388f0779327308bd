// RecordingAudio: channel calls recorded instead of played.
#include "support/recording_audio.h"

#include "framework/audio.h"

// Each channel call appends one Call and returns 0. Play keeps the sample, ignores flags and
// stores 0 as its value.
int RecordingAudio::PlaySample(gxtkSample* sample, int channel, int) {
  calls.push_back({Call::kPlay, channel, 0, sample});
  return 0;
}

int RecordingAudio::StopChannel(int channel) {
  calls.push_back({Call::kStop, channel, 0, nullptr});
  return 0;
}

int RecordingAudio::SetVolume(int channel, float volume) {
  calls.push_back({Call::kVolume, channel, volume, nullptr});
  return 0;
}

int RecordingAudio::SetPan(int channel, float pan) {
  calls.push_back({Call::kPan, channel, pan, nullptr});
  return 0;
}

int RecordingAudio::SetRate(int channel, float rate) {
  calls.push_back({Call::kRate, channel, rate, nullptr});
  return 0;
}

// Collects only the rate calls, in the order they were made.
std::vector<float> RecordingAudio::Rates() const {
  std::vector<float> rates;
  for (const Call& call : calls) {
    if (call.op == Call::kRate) rates.push_back(call.value);
  }
  return rates;
}

// For example, two plays and one stop give Count(kPlay) == 2.
int RecordingAudio::Count(Call::Op op) const {
  int n = 0;
  for (const Call& call : calls) n += call.op == op ? 1 : 0;
  return n;
}

RecordingAudio* InstallRecordingAudio() {
  // The device is made with gc_new and stored through gc_assign; the returned pointer lets a test
  // read calls.
  RecordingAudio* audio = gc_new<RecordingAudio>();
  gc_assign(rt_audio_device, static_cast<gxtkAudio*>(audio));
  return audio;
}
