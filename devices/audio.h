// gxtkAudio: the audio device, 33 channels over OpenAL sources (channel 32 is music),
// and gxtkSample, one decoded sound in an OpenAL buffer. Expects the caller to have
// made an OpenAL context current before the device is created. Buffers of freed or
// discarded samples are deleted late, once no source plays them (FlushDiscarded).
#pragma once
#include <vector>

#include "devices/gxtk_object.h"
#include "runtime/string.h"

struct gxtkSample : gxtkObject {
  gxtkSample() {}
  explicit gxtkSample(unsigned buffer);
  ~gxtkSample() override;

  void SetBuffer(unsigned buffer);
  unsigned Buffer() const { return buffer_; }  // OpenAL buffer name; 0 = none
  // Hands the buffer to the discard list; the sample then plays nothing.
  virtual int Discard();

 private:
  unsigned buffer_ = 0;
};

// What a channel is doing as the device last saw it (gxtkChannel::state, and what
// ChannelState and MusicState return).
enum AudioChannelState : int { kChannelStopped = 0, kChannelPlaying = 1, kChannelPaused = 2 };

struct gxtkAudio;

// One channel's record. Only the device changes it; anyone may look.
class gxtkChannel {
 public:
  unsigned AL_Source();  // the source, created on first use

  unsigned Source() const { return source_; }     // OpenAL source name; 0 until first needed, never deleted
  gxtkSample* Sample() const { return sample_; }  // last started here; kept alive by gxtkAudio::mark while it sounds
  int Flags() const { return flags_; }            // of the last PlaySample; nonzero = looping
  int State() const { return state_; }            // an AudioChannelState

 private:
  friend struct gxtkAudio;
  friend void FlushDiscarded(gxtkAudio* audio);

  unsigned source_ = 0;
  gxtkSample* sample_ = nullptr;
  int flags_ = 0;
  int state_ = kChannelStopped;
};

struct gxtkAudio : gxtkObject {
  static constexpr int kChannels = 33;
  static constexpr int kMusicChannel = 32;

  gxtkAudio();
  void mark() override;

  // Channel numbers are 0..32 and are not checked here: the framework's audio
  // functions check them on the way in.
  virtual gxtkSample* LoadSample__UNSAFE__(gxtkSample* sample, String path);
  virtual gxtkSample* LoadSample(String path);
  virtual int PlaySample(gxtkSample* sample, int channel, int flags);
  virtual int StopChannel(int channel);
  virtual int PauseChannel(int channel);
  virtual int ResumeChannel(int channel);
  virtual int ChannelState(int channel);
  virtual int SetVolume(int channel, float volume);  // gain, 1 = unchanged
  virtual int SetPan(int channel, float pan);        // -1 left .. 1 right
  virtual int SetRate(int channel, float rate);      // pitch factor, 1 = unchanged
  virtual int PlayMusic(String path, int flags);     // -1 when the file cannot be loaded
  virtual int StopMusic();
  virtual int PauseMusic();
  virtual int ResumeMusic();
  virtual int MusicState();
  virtual int SetMusicVolume(float volume);

  // Application suspended / resumed: pause and resume what is sounding, leaving
  // channels the program paused itself alone.
  void OnSuspend();
  void OnResume();

  const gxtkChannel& Channel(int channel) const { return channels_[channel]; }

 private:
  friend void FlushDiscarded(gxtkAudio* audio);

  gxtkChannel channels_[kChannels];
};

// Buffer names whose deletion is pending (a source may still hold them).
extern std::vector<unsigned> discarded;

// Detaches buffers from channels that have run out, then deletes every listed buffer
// that OpenAL lets go of; the rest stay listed for the next flush.
void FlushDiscarded(gxtkAudio* audio);
