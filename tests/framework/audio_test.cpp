// The audio module on a real audio device (OpenAL Soft; the test command selects a
// backend that needs no sound card): loading sounds from files the test writes, and
// the channel functions' forwarding.
#include <AL/alc.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/audio.h"
#include "framework_fixture.h"

namespace {

// Opens the default device once for the whole test program.
bool OpenAudio() {
  static bool open = [] {
    setenv("ALSOFT_DRIVERS", "null", 0);  // keep a backend the caller chose
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return false;
    static ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) return false;
    static ALCdevice* opened = device;
    std::atexit([] {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
      alcCloseDevice(opened);
    });
    return true;
  }();
  return open;
}

void Put16(std::string& out, int v) {
  out += static_cast<char>(v & 255);
  out += static_cast<char>(v >> 8 & 255);
}

void Put32(std::string& out, int v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16 & 0xffff);
}

// A 16-bit mono WAV of a 440 Hz tone, `seconds` long at 22050 Hz.
std::string WriteTone(const std::string& name, double seconds) {
  int frames = static_cast<int>(seconds * 22050);
  std::string wav = "RIFF";
  Put32(wav, 36 + frames * 2);
  wav += "WAVEfmt ";
  Put32(wav, 16);
  Put16(wav, 1);
  Put16(wav, 1);
  Put32(wav, 22050);
  Put32(wav, 44100);
  Put16(wav, 2);
  Put16(wav, 16);
  wav += "data";
  Put32(wav, frames * 2);
  for (int i = 0; i < frames; ++i) Put16(wav, static_cast<int>(8000 * std::sin(i * 2 * M_PI * 440 / 22050)));
  std::string path = fw_TestFolder() + "/" + name;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return path;
  std::fwrite(wav.data(), 1, wav.size(), file);
  std::fclose(file);
  return path;
}

int SoundsOnTheHeap() {
  int count = 0;
  for (gc_object* o = gc_unmarked_list.next; o != &gc_unmarked_list; o = o->next) {
    if (dynamic_cast<rt_audio_Sound*>(o)) ++count;
  }
  return count;
}

struct RecordingAudio : gxtkAudio {
  std::vector<std::string> calls;
  int StopChannel(int channel) override {
    calls.push_back("StopChannel " + std::to_string(channel));
    return gxtkAudio::StopChannel(channel);
  }
  int SetPan(int channel, float pan) override {
    calls.push_back("SetPan " + std::to_string(channel) + " " + std::to_string(pan));
    return 0;
  }
  int SetVolume(int channel, float volume) override {
    calls.push_back("SetVolume " + std::to_string(channel) + " " + std::to_string(volume));
    return 0;
  }
  int SetRate(int channel, float rate) override {
    calls.push_back("SetRate " + std::to_string(channel) + " " + std::to_string(rate));
    return 0;
  }
};

class AudioModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OpenAudio()) << "no OpenAL device (set ALSOFT_DRIVERS=null)";
    audio = gc_new<RecordingAudio>();
    EXPECT_EQ(rt_audio_SetAudioDevice(audio), 0);
    ASSERT_EQ(rt_audio_device, audio);
  }
  void TearDown() override {
    if (audio) {
      for (int channel = 0; channel < gxtkAudio::kChannels; ++channel) audio->gxtkAudio::StopChannel(channel);
    }
    rt_audio_device = nullptr;
  }
  RecordingAudio* audio = nullptr;
};

TEST_F(AudioModuleTest, MissingFileGivesNullAndNoSoundObject) {
  int before = SoundsOnTheHeap();
  EXPECT_EQ(rt_audio_LoadSound(String((fw_TestFolder() + "/missing.wav").c_str())), nullptr);
  EXPECT_EQ(SoundsOnTheHeap(), before);
}

TEST_F(AudioModuleTest, TwoLoadsOfOneFileAreIndependent) {
  String path(WriteTone("twice.wav", 0.1).c_str());
  rt_audio_Sound* a = rt_audio_LoadSound(path);
  rt_audio_Sound* b = rt_audio_LoadSound(path);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  ASSERT_NE(a->Sample(), nullptr);
  ASSERT_NE(b->Sample(), nullptr);
  EXPECT_NE(a->Sample(), b->Sample());
  EXPECT_NE(a->Sample()->Buffer(), 0u);
  EXPECT_NE(b->Sample()->Buffer(), 0u);
  EXPECT_NE(a->Sample()->Buffer(), b->Sample()->Buffer());
}

TEST_F(AudioModuleTest, PlayAndStopAChannel) {
  rt_audio_Sound* tone = rt_audio_LoadSound(String(WriteTone("long.wav", 2.0).c_str()));
  ASSERT_NE(tone, nullptr);
  EXPECT_EQ(rt_audio_PlaySound(tone, 5, 0), 0);
  EXPECT_EQ(audio->ChannelState(5), 1);
  EXPECT_EQ(audio->Channel(5).Sample(), tone->Sample());
  EXPECT_EQ(rt_audio_StopChannel(5), 0);
  EXPECT_EQ(audio->ChannelState(5), 0);
}

TEST_F(AudioModuleTest, SoundWithoutSamplePlaysNothing) {
  rt_audio_Sound* empty = gc_new<rt_audio_Sound>()->g_new2();
  EXPECT_EQ(empty->Sample(), nullptr);
  EXPECT_EQ(rt_audio_PlaySound(empty, 6, 1), 0);
  EXPECT_EQ(audio->ChannelState(6), 0);
}

TEST_F(AudioModuleTest, ChannelSettingsGoToTheDevice) {
  audio->calls.clear();
  EXPECT_EQ(rt_audio_SetChannelPan(3, -0.5f), 0);
  EXPECT_EQ(rt_audio_SetChannelVolume(4, 0.25f), 0);
  EXPECT_EQ(rt_audio_SetChannelRate(31, 2), 0);
  EXPECT_EQ(audio->calls, (std::vector<std::string>{"SetPan 3 -0.500000", "SetVolume 4 0.250000",
                                                    "SetRate 31 2.000000"}));
}

// The child of a death test runs the test program afresh: forked from a process whose
// audio device has its mixing thread, it would hang in the device's shut-down at exit.
class AudioModuleDeathTest : public AudioModuleTest {
 protected:
  void SetUp() override {
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    AudioModuleTest::SetUp();
  }
};

// A channel the device does not have stops the program before the device is reached,
// as a frame outside an image does; a sound without a sample is no way around it.
TEST_F(AudioModuleDeathTest, ChannelsOutsideTheDeviceAreRuntimeErrors) {
  rt_audio_Sound* empty = gc_new<rt_audio_Sound>()->g_new2();
  for (int channel : {-1, gxtkAudio::kChannels, INT_MIN, INT_MAX}) {
    SCOPED_TRACE("channel " + std::to_string(channel));
    EXPECT_RUNTIME_ERROR(rt_audio_PlaySound(empty, channel, 0), "Sound channel out of range");
    EXPECT_RUNTIME_ERROR(rt_audio_StopChannel(channel), "Sound channel out of range");
    EXPECT_RUNTIME_ERROR(rt_audio_SetChannelPan(channel, 0), "Sound channel out of range");
    EXPECT_RUNTIME_ERROR(rt_audio_SetChannelVolume(channel, 1), "Sound channel out of range");
    EXPECT_RUNTIME_ERROR(rt_audio_SetChannelRate(channel, 1), "Sound channel out of range");
  }
  // The first and the last (music) channel are the device's own.
  audio->calls.clear();
  EXPECT_EQ(rt_audio_SetChannelVolume(0, 0.5f), 0);
  EXPECT_EQ(rt_audio_SetChannelRate(gxtkAudio::kMusicChannel, 2), 0);
  EXPECT_EQ(audio->calls, (std::vector<std::string>{"SetVolume 0 0.500000", "SetRate 32 2.000000"}));
}

}  // namespace
