// What the audio device actually makes sound: each case plays generated tones through
// gxtkAudio on OpenAL Soft's wave backend and measures the captured file in 10 ms
// windows (loudness, pitch, left/right balance).
#include <gtest/gtest.h>

#include <AL/al.h>

#include <algorithm>

#include "io_audio_child.h"

using namespace io_test;

namespace {

constexpr double kWindow = 0.010;  // seconds per measuring window
constexpr double kLoud = 0.02;     // RMS of a window in which our tone sounds
constexpr double kQuiet = 0.002;   // RMS of a window in which nothing sounds

// A 0.5 s, 440 Hz tone at half scale, for looping.
std::string ToneFile() {
  std::string path = TempDir() + "/tone440.wav";
  WriteFile(path, ToneWav(22050, 0.5, 440, 0.5));
  return path;
}

double MaxOf(const std::vector<double>& v, int first = 0, int last = -1) {
  if (last < 0) last = static_cast<int>(v.size()) - 1;
  double m = 0;
  for (int i = first; i <= last; ++i) m = std::max(m, v[i]);
  return m;
}

double MeanOf(const std::vector<double>& v, int first, int last) {
  double sum = 0;
  for (int i = first; i <= last; ++i) sum += v[i];
  return sum / (last - first + 1);
}

int Frame(const Capture& c, int window) { return static_cast<int>(window * kWindow * c.hertz); }

}  // namespace

TEST(AudioPlayback, LoopingToneSoundsAtItsPitchAndStopsWhenTheChannelIsStopped) {
  std::string tone = ToneFile();
  AudioRun run = RunAudio("stop", {}, [&](gxtkAudio* audio, Report& report) {
    gxtkSample* sample = audio->LoadSample(String(tone.c_str()));
    report.Add(sample != nullptr);
    if (!sample) return;
    audio->PlaySample(sample, 3, 1);
    SleepSeconds(0.9);
    report.Add(audio->ChannelState(3));
    audio->StopChannel(3);
    report.Add(audio->ChannelState(3));
    SleepSeconds(0.3);
  });
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_EQ(run.report.values, (std::vector<double>{1, 1, 0}));

  std::vector<double> rms = WindowRms(run.capture, kWindow);
  std::vector<Span> loud = SpansAbove(rms, kLoud);
  ASSERT_EQ(loud.size(), 1u) << "the tone should sound once, without gaps";
  // It sounded for about the 0.9 s between play and stop, looping past its 0.5 s
  // (a loaded machine may stretch the sleep, hence the loose upper bound)...
  EXPECT_GE(loud[0].Length(), 65);
  EXPECT_LE(loud[0].Length(), 130);
  // ...at the pitch it was written with...
  EXPECT_NEAR(ZeroCrossingFrequency(run.capture, Frame(run.capture, loud[0].first + 2),
                                    Frame(run.capture, loud[0].last - 2)),
              440, 15);
  // ...and everything after the stop is silence.
  int after = static_cast<int>(rms.size()) - 1 - loud[0].last;
  ASSERT_GE(after, 20);
  EXPECT_LT(MaxOf(rms, loud[0].last + 2), kQuiet);
}

TEST(AudioPlayback, RateSetBeforePlayRaisesThePitch) {
  std::string tone = ToneFile();
  AudioRun run = RunAudio("rate", {}, [&](gxtkAudio* audio, Report&) {
    gxtkSample* sample = audio->LoadSample(String(tone.c_str()));
    audio->SetRate(0, 2.0f);
    audio->PlaySample(sample, 0, 1);
    SleepSeconds(0.3);
    audio->StopChannel(0);
    SleepSeconds(0.1);
  });
  ASSERT_TRUE(run.ok) << run.error;
  std::vector<Span> loud = SpansAbove(WindowRms(run.capture, kWindow), kLoud);
  ASSERT_EQ(loud.size(), 1u);
  EXPECT_NEAR(ZeroCrossingFrequency(run.capture, Frame(run.capture, loud[0].first + 2),
                                    Frame(run.capture, loud[0].last - 2)),
              880, 25);
}

// The volume belongs to the channel, not to one playback: set before the first start,
// it still holds after the sample is started again on the same channel.
TEST(AudioPlayback, VolumeSetBeforePlaySurvivesEveryStartOnThatChannel) {
  std::string tone = ToneFile();
  auto play = [&](float volume) {
    return [&, volume](gxtkAudio* audio, Report&) {
      gxtkSample* sample = audio->LoadSample(String(tone.c_str()));
      if (volume >= 0) audio->SetVolume(0, volume);
      audio->PlaySample(sample, 0, 1);
      SleepSeconds(0.2);
      audio->PlaySample(sample, 0, 1);
      SleepSeconds(0.2);
      audio->StopChannel(0);
    };
  };
  AudioRun quiet = RunAudio("volume_quarter", {}, play(0.25f));
  AudioRun full = RunAudio("volume_default", {}, play(-1));
  ASSERT_TRUE(quiet.ok) << quiet.error;
  ASSERT_TRUE(full.ok) << full.error;

  std::vector<double> q = WindowRms(quiet.capture, kWindow);
  std::vector<double> f = WindowRms(full.capture, kWindow);
  std::vector<Span> qRuns = SpansAbove(q, kQuiet * 5);
  ASSERT_EQ(qRuns.size(), 1u);
  EXPECT_GE(qRuns[0].Length(), 30) << "both starts should sound";
  ASSERT_GT(MaxOf(f), kLoud);
  // Gain is linear in amplitude; the loudest window of either start stays at a quarter.
  EXPECT_NEAR(MaxOf(q) / MaxOf(f), 0.25, 0.04);
}

TEST(AudioPlayback, PanPlacesTheChannelLeftOrRight) {
  std::string tone = ToneFile();
  AudioOptions stereo;
  stereo.stereo = true;
  AudioRun run = RunAudio("pan", stereo, [&](gxtkAudio* audio, Report&) {
    gxtkSample* sample = audio->LoadSample(String(tone.c_str()));
    audio->SetPan(0, -1);
    audio->PlaySample(sample, 0, 1);
    SleepSeconds(0.25);
    audio->StopChannel(0);
    SleepSeconds(0.2);
    audio->SetPan(0, 1);
    audio->PlaySample(sample, 0, 1);
    SleepSeconds(0.25);
    audio->StopChannel(0);
    SleepSeconds(0.1);
  });
  ASSERT_TRUE(run.ok) << run.error;
  ASSERT_EQ(run.capture.channels, 2);
  std::vector<double> left = WindowRms(run.capture, kWindow, 0);
  std::vector<double> right = WindowRms(run.capture, kWindow, 1);
  std::vector<Span> loud = SpansAbove(WindowRms(run.capture, kWindow), kLoud);
  ASSERT_EQ(loud.size(), 2u);
  EXPECT_GT(MeanOf(left, loud[0].first, loud[0].last), 3 * MeanOf(right, loud[0].first, loud[0].last));
  EXPECT_GT(MeanOf(right, loud[1].first, loud[1].last), 3 * MeanOf(left, loud[1].first, loud[1].last));
}

// Suspending pauses what sounds and resuming restarts it; a channel the program paused
// itself stays paused through both.
TEST(AudioPlayback, SuspendSilencesSoundingChannelsAndResumeRestartsOnlyThose) {
  std::string tone = ToneFile();
  AudioRun run = RunAudio("suspend", {}, [&](gxtkAudio* audio, Report& report) {
    gxtkSample* sample = audio->LoadSample(String(tone.c_str()));
    audio->PlaySample(sample, 0, 1);
    audio->PlaySample(sample, 5, 1);
    audio->PauseChannel(5);
    SleepSeconds(0.25);
    audio->OnSuspend();
    report.Add(audio->ChannelState(0));
    SleepSeconds(0.4);
    audio->OnResume();
    report.Add(audio->ChannelState(0));
    report.Add(audio->ChannelState(5));
    ALint state = 0;
    alGetSourcei(audio->Channel(5).Source(), AL_SOURCE_STATE, &state);
    report.Add(state == AL_PAUSED);
    SleepSeconds(0.25);
    audio->StopChannel(0);
    audio->StopChannel(5);
  });
  ASSERT_TRUE(run.ok) << run.error;
  // Suspension is invisible to the channel states.
  EXPECT_EQ(run.report.values, (std::vector<double>{1, 1, 2, 1}));

  std::vector<double> rms = WindowRms(run.capture, kWindow);
  std::vector<Span> loud = SpansAbove(rms, kLoud);
  ASSERT_EQ(loud.size(), 2u) << "sound, silence while suspended, sound again";
  int gap = loud[1].first - loud[0].last - 1;
  EXPECT_GE(gap, 30);  // suspended for 0.4 s
  EXPECT_LE(gap, 80);
  EXPECT_LT(MaxOf(rms, loud[0].last + 2, loud[1].first - 2), kQuiet);
  EXPECT_GE(loud[1].Length(), 15);
}
