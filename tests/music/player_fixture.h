// Shared pieces of the music player's tests: an audio device that records the channel
// operations instead of sounding them, a fixture that runs the player on the game's
// scripted clock with that device, and one that renders frames in a real window (under
// Xvfb) so the loader can draw and read back song images from a temporary data folder.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "music/player.h"
#include "support/game_driver.h"
#include "support/temp_working_dir.h"

// Records play, stop, volume, pan and rate per channel, and every file asked for.
struct RecordingAudio : gxtkAudio {
  struct Call {
    std::string op;  // "play", "stop", "volume", "pan", "rate"
    int channel;
    float value;     // volume, pan or rate; the flags for "play"
    gxtkSample* sample;
  };
  std::vector<Call> calls;
  std::vector<std::string> loads;

  gxtkSample* LoadSample(String path) override;
  int PlaySample(gxtkSample* sample, int channel, int flags) override;
  int StopChannel(int channel) override;
  int SetVolume(int channel, float volume) override;
  int SetPan(int channel, float pan) override;
  int SetRate(int channel, float rate) override;

  // The calls of one kind on one channel, in order.
  std::vector<Call> Of(const std::string& op, int channel) const;
  // The value of the last call of a kind on a channel; -99 when there was none.
  float Last(const std::string& op, int channel) const;
};

// The game's player after m_KV_Init(32, ...), with a recording audio device and the
// game's scripted clock. Nothing here runs the collector.
class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest();

  // The scripted clock, in whole milliseconds.
  void SetNow(int ms);
  int Now() const;
  // A playing song whose first row is due: loading done, state 2.
  void Play();
  // Field values of one cell.
  void SetCell(int pattern, int voice, int row, int note, int volume = 0, int effect = 0, int param = 0);
  // A sound with a sample, which the recording device accepts.
  rt_audio_Sound* NewSound();
  // Gives both kits all eight pads and every melodic voice its tone.
  void LoadFakeInstruments();
  // Runs sequencer ticks until the row counter has advanced `rows` times, with the
  // clock far ahead of the schedule (one row per tick).
  void PlayRows(int rows);

  GameDriver driver;
  rt_VERoraru_KVPlayer* player = nullptr;
  RecordingAudio* audio = nullptr;
};

// A real window with a real graphics device as rt_graphics_device, an empty temporary
// working directory with a data/ folder, and the game's player with its recording
// audio device. Frame() brackets one rendered frame around a call.
class LoaderTest : public PlayerTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  void Frame(const std::function<void()>& body);
  // Writes a file below data/.
  void WriteData(const std::string& name, const std::vector<unsigned char>& bytes);
  std::string DataPath(const std::string& name) const;

  TempWorkingDir dir;
  gxtkGraphics* device = nullptr;
};

// An RGBA song image, by default of 64 frames (512 x 512, eight frames to a row); frames
// are numbered in reading order, width / 64 to a row. Every pixel is opaque black unless
// `paint` gives another colour (0xAARRGGBB) for frame f, x, y.
std::vector<unsigned char> SongPng(const std::function<uint32_t(int frame, int x, int y)>& paint,
                                   int width = 512, int height = 512);
// Opaque pixel whose blue byte holds a field's value the way songs store it (value x 8).
uint32_t FieldPixel(int value);
// A short 16-bit mono WAV tone.
std::vector<unsigned char> ToneWavBytes();
