// Channel bookkeeping of the audio device against a real OpenAL Soft device: states
// as one-shots run out, the music channel, samples kept alive while they sound, and
// the late deletion of discarded buffers.
#include <gtest/gtest.h>

#include <AL/al.h>

#include <algorithm>

#include "io_audio_child.h"
#include "runtime/gc.h"

using namespace io_test;

namespace {

constexpr double kWindow = 0.010;
constexpr double kLoud = 0.02;
constexpr double kQuiet = 0.002;

std::string Fixture(const std::string& name, const Bytes& bytes) {
  std::string path = TempDir() + "/" + name;
  WriteFile(path, bytes);
  return path;
}

double Listed(unsigned buffer) {
  return static_cast<double>(std::count(discarded.begin(), discarded.end(), buffer));
}

// The collector's roots are whatever the child's audio device can reach.
gxtkAudio* root_audio;
void MarkRootAudio() { gc_enqueue(root_audio); }

// Full cycles. The collector only turns a cycle over when something is unreached, so
// each round leaves one piece of garbage behind for it.
void CollectFully() {
  for (int i = 0; i < 3; ++i) {
    gc_new<Object>();
    gc_force_sweep = 1;
    gc_collect();
  }
}

}  // namespace

TEST(AudioChannels, OneShotReadsPlayingUntilItEndsAndPausingItAfterwardsStopsIt) {
  std::string shot = Fixture("shot100ms.wav", ToneWav(22050, 0.1, 440, 0.5));
  std::string loop = Fixture("loop.wav", ToneWav(22050, 0.5, 440, 0.5));
  AudioRun run = RunAudio("oneshot", {}, [&](gxtkAudio* audio, Report& report) {
    gxtkSample* s = audio->LoadSample(String(shot.c_str()));
    audio->PlaySample(s, 1, 0);
    audio->PlaySample(s, 2, 0);
    report.Add(audio->ChannelState(1));  // 1: still sounding
    SleepSeconds(0.4);
    audio->PauseChannel(2);              // ran out: back to 0, not paused
    report.Add(audio->Channel(2).State());
    audio->ResumeChannel(2);             // nothing to resume
    report.Add(audio->Channel(2).State());
    ALint state = 0;
    alGetSourcei(audio->Channel(2).Source(), AL_SOURCE_STATE, &state);
    report.Add(state == AL_STOPPED);
    report.Add(audio->ChannelState(1));  // 0: it ended

    // A looping sample paused and resumed by the program.
    gxtkSample* l = audio->LoadSample(String(loop.c_str()));
    audio->PlaySample(l, 4, 1);
    audio->PauseChannel(4);
    report.Add(audio->ChannelState(4));
    audio->ResumeChannel(4);
    report.Add(audio->ChannelState(4));
    audio->StopChannel(4);
    report.Add(audio->ChannelState(4));
  });
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_EQ(run.report.values, (std::vector<double>{1, 0, 0, 1, 0, 2, 1, 0}));

  // The one-shot sounded once, for about its 0.1 s, and did not loop.
  std::vector<Span> loud = SpansAbove(WindowRms(run.capture, kWindow), kLoud);
  ASSERT_GE(loud.size(), 1u);
  EXPECT_GE(loud[0].Length(), 7);
  EXPECT_LE(loud[0].Length(), 14);
}

TEST(AudioChannels, PlayMusicOfAMissingFileStopsTheMusicAndReturnsMinusOne) {
  std::string loop = Fixture("music.wav", ToneWav(22050, 0.5, 440, 0.5));
  std::string missing = TempDir() + "/no_such_music.wav";
  AudioRun run = RunAudio("music", {}, [&](gxtkAudio* audio, Report& report) {
    report.Add(audio->PlayMusic(String(loop.c_str()), 1));
    report.Add(audio->MusicState());
    SleepSeconds(0.2);
    report.Add(audio->PlayMusic(String(missing.c_str()), 1));
    report.Add(audio->MusicState());
    SleepSeconds(0.3);
  });
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_EQ(run.report.values, (std::vector<double>{0, 1, -1, 0}));
  std::vector<double> rms = WindowRms(run.capture, kWindow);
  std::vector<Span> loud = SpansAbove(rms, kLoud);
  ASSERT_EQ(loud.size(), 1u);
  ASSERT_GE(static_cast<int>(rms.size()) - 1 - loud[0].last, 20) << "music kept playing";
  EXPECT_LT(*std::max_element(rms.begin() + loud[0].last + 2, rms.end()), kQuiet);
}

// A sample the program dropped keeps sounding: the device marks it while its channel
// plays. Once it has run out the collector frees it, and its buffer is deleted by the
// next play, after being detached from the source that still held it.
TEST(AudioChannels, DroppedSampleLivesWhileSoundingAndItsBufferGoesAtTheNextPlay) {
  std::string shot = Fixture("shot300ms.wav", ToneWav(22050, 0.3, 440, 0.5));
  AudioRun run = RunAudio("keepalive", {}, [&](gxtkAudio* audio, Report& report) {
    root_audio = audio;
    gc_set_root_marker(MarkRootAudio);
    gc_mark();
    discarded.clear();

    // A silent loop on channel 1 stays alive (it sounds) for the flush at the end.
    gxtkSample* other = audio->LoadSample(String(shot.c_str()));
    audio->SetVolume(1, 0);
    audio->PlaySample(other, 1, 1);
    gxtkSample* s = audio->LoadSample(String(shot.c_str()));
    unsigned buffer = s->Buffer();
    audio->PlaySample(s, 0, 0);
    s = nullptr;  // the device's channel is now the only reference
    CollectFully();
    report.Add(Listed(buffer));       // 0: still alive
    report.Add(alIsBuffer(buffer));   // 1

    SleepSeconds(0.5);  // it has run out
    CollectFully();
    report.Add(Listed(buffer));       // 1: freed, buffer waiting for deletion
    report.Add(alIsBuffer(buffer));   // 1: the source still holds it

    // The next play flushes (a load would too, but could reuse the freed name at once).
    audio->PlaySample(other, 1, 1);
    report.Add(Listed(buffer));       // 0
    report.Add(alIsBuffer(buffer));   // 0: deleted
    report.Add(audio->Channel(0).State());  // the flush does not touch channel states
  });
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_EQ(run.report.values, (std::vector<double>{0, 1, 1, 1, 0, 0, 1}));
  std::vector<Span> loud = SpansAbove(WindowRms(run.capture, kWindow), kLoud);
  ASSERT_EQ(loud.size(), 1u);
  EXPECT_GE(loud[0].Length(), 25) << "the dropped sample should have played to its end";
}

// A buffer held by a playing source cannot be deleted yet and stays listed. An error
// left over from an earlier call (here: data OpenAL refused) must not make a deleted
// buffer look undeletable, or its recycled name would later be deleted under a live sample.
TEST(AudioChannels, FlushKeepsOnlyBuffersThatOpenALRefusedToDelete) {
  std::string loop = Fixture("flush_loop.wav", ToneWav(22050, 0.5, 440, 0.5));
  std::string wide = Fixture("24bit.wav", PcmWav(1, 22050, 24, Ramp(300)));
  std::string missing = TempDir() + "/no_such_sound.wav";
  AudioRun run = RunAudio("flush", {}, [&](gxtkAudio* audio, Report& report) {
    discarded.clear();
    report.Add(audio->LoadSample(String(missing.c_str())) == nullptr);
    // 24-bit data has no OpenAL format: the sample loads but plays nothing.
    gxtkSample* unplayable = audio->LoadSample(String(wide.c_str()));
    report.Add(unplayable != nullptr);

    gxtkSample* playing = audio->LoadSample(String(loop.c_str()));
    gxtkSample* idle = audio->LoadSample(String(loop.c_str()));
    unsigned busy = playing->Buffer(), free = idle->Buffer();
    audio->PlaySample(playing, 0, 1);
    idle->Discard();  // first in the list: it meets the leftover error
    playing->Discard();
    report.Add(playing->Buffer() == 0 && idle->Buffer() == 0);

    audio->PlaySample(unplayable, 1, 0);  // flushes
    report.Add(Listed(busy));       // 1: still attached to a playing source
    report.Add(Listed(free));       // 0
    report.Add(alIsBuffer(free));   // 0

    audio->StopChannel(0);
    audio->PlaySample(unplayable, 0, 0);  // takes the buffer off the source...
    audio->PlaySample(unplayable, 0, 0);  // ...so this flush can delete it
    report.Add(Listed(busy));       // 0
    report.Add(alIsBuffer(busy));   // 0
  });
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_EQ(run.report.values, (std::vector<double>{1, 1, 1, 1, 0, 0, 0, 0}));
}
