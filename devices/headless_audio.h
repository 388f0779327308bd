// HeadlessAudio: an audio device for running the game with no sound device (replays in
// CI). Sounds are decoded and checked exactly as the real device does, so the game
// sees the same missing files, but nothing is played; every channel stays stopped.
#pragma once
#include "devices/audio.h"

struct HeadlessAudio : gxtkAudio {
  gxtkSample* LoadSample__UNSAFE__(gxtkSample* sample, String path) override;
  gxtkSample* LoadSample(String path) override;
  int PlaySample(gxtkSample*, int, int) override { return 0; }
  int StopChannel(int) override { return 0; }
  int PauseChannel(int) override { return 0; }
  int ResumeChannel(int) override { return 0; }
  int ChannelState(int) override { return kChannelStopped; }
  int SetVolume(int, float) override { return 0; }
  int SetPan(int, float) override { return 0; }
  int SetRate(int, float) override { return 0; }
  int PlayMusic(String path, int flags) override;
  int StopMusic() override { return 0; }
  int PauseMusic() override { return 0; }
  int ResumeMusic() override { return 0; }
  int MusicState() override { return kChannelStopped; }
  int SetMusicVolume(float) override { return 0; }
};
