// gxtkAudio and gxtkSample over OpenAL: channels, playback state, loading into
// buffers and the late deletion of buffers. Relies on loadSound (devices/sound_file.h)
// for decoding and on a current OpenAL context.
#include "devices/audio.h"

#include <AL/al.h>

#include "devices/sound_file.h"

std::vector<unsigned> discarded;

namespace {

bool SourceStopped(unsigned source) {
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

ALint SourceState(unsigned source) {
  ALint state = 0;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

ALenum BufferFormat(int bytesPerSample, int channels) {
  if (bytesPerSample == 1 && channels == 1) return AL_FORMAT_MONO8;
  if (bytesPerSample == 1 && channels == 2) return AL_FORMAT_STEREO8;
  if (bytesPerSample == 2 && channels == 1) return AL_FORMAT_MONO16;
  if (bytesPerSample == 2 && channels == 2) return AL_FORMAT_STEREO16;
  return 0;  // OpenAL rejects the data; the sample then plays nothing
}

}  // namespace

// ---- gxtkSample ----

gxtkSample::gxtkSample(unsigned buffer) : buffer_(buffer) {}

// A source may still hold the buffer, so it only joins the discard list here.
gxtkSample::~gxtkSample() { Discard(); }

void gxtkSample::SetBuffer(unsigned name) { buffer_ = name; }

int gxtkSample::Discard() {
  if (buffer_) {
    discarded.push_back(buffer_);
    buffer_ = 0;
  }
  return 0;
}

// ---- gxtkChannel ----

unsigned gxtkChannel::AL_Source() {
  if (!source_) alGenSources(1, &source_);
  return source_;
}

// ---- gxtkAudio ----

gxtkAudio::gxtkAudio() {
  alDistanceModel(AL_NONE);  // pan is a position; no distance attenuation
  for (gxtkChannel& channel : channels_) channel = gxtkChannel{};
}

// Samples still sounding stay alive even when the program dropped them.
void gxtkAudio::mark() {
  for (gxtkChannel& channel : channels_) {
    if (channel.state_ != kChannelStopped && !SourceStopped(channel.source_)) gc_enqueue(channel.sample_);
  }
}

gxtkSample* gxtkAudio::LoadSample__UNSAFE__(gxtkSample* sample, String path) {
  int length = 0, channelCount = 0, format = 0, hertz = 0;
  unsigned char* data = loadSound(path, &length, &channelCount, &format, &hertz);
  if (!data) return nullptr;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, BufferFormat(format, channelCount), data, length * channelCount * format,
               hertz);
  unloadSound(data);
  sample->SetBuffer(buffer);
  gc_force_sweep = 1;  // decoded sounds are big: let the next collection free old ones
  return sample;
}

gxtkSample* gxtkAudio::LoadSample(String path) {
  FlushDiscarded(this);
  gxtkSample* sample = gc_new<gxtkSample>();
  return LoadSample__UNSAFE__(sample, path);
}

int gxtkAudio::PlaySample(gxtkSample* sample, int channel, int flags) {
  FlushDiscarded(this);
  gxtkChannel& chan = channels_[channel];
  unsigned source = chan.AL_Source();
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(sample->Buffer()));
  alSourcei(source, AL_LOOPING, flags ? 1 : 0);
  alSourcePlay(source);
  gc_assign(chan.sample_, sample);
  chan.flags_ = flags;
  chan.state_ = kChannelPlaying;
  return 0;
}

int gxtkAudio::StopChannel(int channel) {
  gxtkChannel& chan = channels_[channel];
  if (chan.state_ != kChannelStopped) {
    alSourceStop(chan.source_);
    chan.state_ = kChannelStopped;
  }
  return 0;
}

int gxtkAudio::PauseChannel(int channel) {
  gxtkChannel& chan = channels_[channel];
  if (chan.state_ == kChannelPlaying) {
    if (SourceStopped(chan.source_)) {
      chan.state_ = kChannelStopped;  // it had already run out: nothing left to pause
    } else {
      alSourcePause(chan.source_);
      chan.state_ = kChannelPaused;
    }
  }
  return 0;
}

int gxtkAudio::ResumeChannel(int channel) {
  gxtkChannel& chan = channels_[channel];
  if (chan.state_ == kChannelPaused) {
    alSourcePlay(chan.source_);
    chan.state_ = kChannelPlaying;
  }
  return 0;
}

int gxtkAudio::ChannelState(int channel) {
  gxtkChannel& chan = channels_[channel];
  if (chan.state_ == kChannelPlaying && SourceStopped(chan.source_)) chan.state_ = kChannelStopped;
  return chan.state_;
}

// Volume, pan and rate stay on the source, so they survive the next PlaySample.
int gxtkAudio::SetVolume(int channel, float volume) {
  alSourcef(channels_[channel].AL_Source(), AL_GAIN, volume);
  return 0;
}

int gxtkAudio::SetPan(int channel, float pan) {
  alSource3f(channels_[channel].AL_Source(), AL_POSITION, pan, 0, 0);
  return 0;
}

int gxtkAudio::SetRate(int channel, float rate) {
  alSourcef(channels_[channel].AL_Source(), AL_PITCH, rate);
  return 0;
}

int gxtkAudio::PlayMusic(String path, int flags) {
  StopMusic();
  gxtkSample* sample = LoadSample(path);
  if (!sample) return -1;
  PlaySample(sample, kMusicChannel, flags);
  return 0;
}

int gxtkAudio::StopMusic() { return StopChannel(kMusicChannel); }
int gxtkAudio::PauseMusic() { return PauseChannel(kMusicChannel); }
int gxtkAudio::ResumeMusic() { return ResumeChannel(kMusicChannel); }
int gxtkAudio::MusicState() { return ChannelState(kMusicChannel); }
int gxtkAudio::SetMusicVolume(float volume) { return SetVolume(kMusicChannel, volume); }

void gxtkAudio::OnSuspend() {
  for (gxtkChannel& chan : channels_) {
    if (chan.state_ == kChannelPlaying && SourceState(chan.source_) == AL_PLAYING) alSourcePause(chan.source_);
  }
}

void gxtkAudio::OnResume() {
  for (gxtkChannel& chan : channels_) {
    if (chan.state_ == kChannelPlaying && SourceState(chan.source_) == AL_PAUSED) alSourcePlay(chan.source_);
  }
}

// ---- late buffer deletion ----

void FlushDiscarded(gxtkAudio* audio) {
  if (discarded.empty()) return;
  // A source that has run out still holds its buffer; let go of it so it can be deleted.
  for (gxtkChannel& chan : audio->channels_) {
    if (chan.state_ != kChannelStopped && SourceStopped(chan.source_)) alSourcei(chan.source_, AL_BUFFER, 0);
  }
  std::vector<unsigned> kept;
  for (unsigned buffer : discarded) {
    // Clear errors left by earlier calls (nothing else reads them), so the check below
    // sees only this deletion's outcome. Otherwise a stale error would keep an already
    // deleted name listed, and a later flush could delete a new buffer given that name.
    alGetError();
    ALuint name = buffer;
    alDeleteBuffers(1, &name);
    if (alGetError() != AL_NO_ERROR) kept.push_back(buffer);
  }
  discarded.swap(kept);
}
