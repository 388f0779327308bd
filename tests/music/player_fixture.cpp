// The music tests' fixtures (see player_fixture.h).
#include "player_fixture.h"

#include <stb/stb_image_write.h>

#include <cstdio>
#include <sys/stat.h>

#include "devices/io_wav.h"
#include "framework/audio.h"
#include "host/app_device.h"
#include "platform/glfw_window.h"
#include "support/test_window.h"

namespace {

void MakeDirs(const std::string& path) {
  // The search starts at index 1 so that the leading '/' of an absolute path never yields an empty
  // name. Only the prefixes before each '/' are created, so the file name itself is never made a
  // directory. For example, "/t/data/a/b.wav" creates /t, /t/data and /t/data/a.
  for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
    // The result of mkdir is not checked, so a directory that already exists passes through
    // unchanged.
    mkdir(path.substr(0, at).c_str(), 0755);
  }
}

}  // namespace

// ---- RecordingAudio ----

gxtkSample* RecordingAudio::LoadSample(String path) {
  // The path is recorded, and then the base device still loads it, so callers get a real sample.
  loads.push_back(path.ToCString());
  return gxtkAudio::LoadSample(path);
}

int RecordingAudio::PlaySample(gxtkSample* sample, int channel, int flags) {
  // The flags are stored as the call's value; the tests read 0 as a one-shot and 1 as looping.
  calls.push_back({"play", channel, static_cast<float>(flags), sample});
  return 0;
}

int RecordingAudio::StopChannel(int channel) {
  calls.push_back({"stop", channel, 0, nullptr});
  return 0;
}

int RecordingAudio::SetVolume(int channel, float volume) {
  calls.push_back({"volume", channel, volume, nullptr});
  return 0;
}

int RecordingAudio::SetPan(int channel, float pan) {
  calls.push_back({"pan", channel, pan, nullptr});
  return 0;
}

int RecordingAudio::SetRate(int channel, float rate) {
  calls.push_back({"rate", channel, rate, nullptr});
  return 0;
}

std::vector<RecordingAudio::Call> RecordingAudio::Of(const std::string& op, int channel) const {
  std::vector<Call> out;
  for (const Call& c : calls) {
    // The order of the calls is kept, so back() is always the latest matching call.
    if (c.op == op && c.channel == channel) out.push_back(c);
  }
  return out;
}

float RecordingAudio::Last(const std::string& op, int channel) const {
  std::vector<Call> of = Of(op, channel);
  // The value -99 cannot be mistaken for any volume, pan or rate the tests expect.
  return of.empty() ? -99.0f : of.back().value;
}

// ---- PlayerTest ----

PlayerTest::PlayerTest() {
  audio = gc_new<RecordingAudio>();
  // The recorder becomes the audio device before m_KV_Init runs.
  rt_audio_SetAudioDevice(audio);
  player = driver.game->f_music;
  player->m_KV_Init(32, 4, 3, 3, 4);
  // Starting at 1000 ms lets Play schedule the first row one millisecond in the past while keeping
  // the time positive.
  SetNow(1000);
}

// Half a millisecond past the mark, so the conversion to whole milliseconds is exact.
void PlayerTest::SetNow(int ms) { driver.window.now = (ms + 0.5) / 1000.0; }

// This reads the time back through rt_app_Millisecs, so SetNow(ms) followed by Now() gives ms.
int PlayerTest::Now() const { return rt_app_Millisecs(); }

void PlayerTest::Play() {
  player->f_state = kv::kPlaying;
  player->f_chunkStep = 0;
  // Setting the next row one millisecond before now makes the next tick find a row overdue.
  player->f_nextRowTime = Now() - 1;
}

void PlayerTest::SetCell(int pattern, int voice, int row, int note, int volume, int effect, int param) {
  // Field 0 of the cell serves as its base; each of the four fields is stored at an offset from
  // it.
  const int at = kv::SongIndex(pattern, voice, row, 0);
  player->f_song[at + kv::kNote] = note;
  player->f_song[at + kv::kVolume] = volume;
  player->f_song[at + kv::kEffect] = effect;
  player->f_song[at + kv::kParam] = param;
}

rt_audio_Sound* PlayerTest::NewSound() { return gc_new<rt_audio_Sound>()->g_new(gc_new<gxtkSample>()); }

void PlayerTest::LoadFakeInstruments() {
  // Pads are numbered 1 to 8, and index 0 is left as it was.
  for (int pad = 1; pad <= 8; ++pad) {
    player->f_kitA[pad] = NewSound();
    player->f_kitB[pad] = NewSound();
  }
  for (int v = kv::kLeadVoice; v <= kv::kBassVoice; ++v) player->f_tones[v] = NewSound();
}

void PlayerTest::PlayRows(int rows) {
  for (int i = 0; i < rows; ++i) {
    // Before each tick the clock moves one millisecond past the scheduled row, so every tick finds
    // its row due.
    SetNow(player->f_nextRowTime + 1);
    player->m_KV_Alive_U(0, 1);
  }
}

// ---- LoaderTest ----

void LoaderTest::SetUp() {
  GlfwWindow* window = SharedTestWindow();
  // A failed assertion in SetUp ends the test before its body runs.
  ASSERT_NE(window, nullptr) << "no window: run under xvfb-run";
  wnd_set_current(window);
  device = gc_new<gxtkGraphics>();
  gc_assign(rt_graphics_device, device);
  ASSERT_TRUE(device->Validate());
  // WriteData and DataPath rely on this folder existing below the temporary directory.
  mkdir((dir.path() + "/data").c_str(), 0755);
}

// Clearing the global pointer means no later test reaches this fixture's device.
void LoaderTest::TearDown() { rt_graphics_device = nullptr; }

void LoaderTest::Frame(const std::function<void()>& body) {
  ASSERT_TRUE(device->Validate());
  // The device's BeginRender runs before the runtime's, and EndRender runs in the same order
  // afterwards.
  device->BeginRender();
  rt_graphics_BeginRender();
  body();
  device->EndRender();
  rt_graphics_EndRender();
}

std::string LoaderTest::DataPath(const std::string& name) const { return dir.path() + "/data/" + name; }

void LoaderTest::WriteData(const std::string& name, const std::vector<unsigned char>& bytes) {
  std::string path = DataPath(name);
  MakeDirs(path);
  io_test::WriteFile(path, bytes);
}

// ---- Files ----

std::vector<unsigned char> SongPng(const std::function<uint32_t(int frame, int x, int y)>& paint, int width,
                                   int height) {
  // Frames are 64-pixel squares numbered in reading order.
  const int frame = 64, framesPerRow = width / frame;
  std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // With width 512, pixel (130, 70) belongs to frame (70 / 64) * 8 + 130 / 64 = 10, at local
      // position (2, 6).
      uint32_t argb = paint((y / frame) * framesPerRow + x / frame, x % frame, y % frame);
      unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      // The bytes are reordered from 0xAARRGGBB to R, G, B, A, the layout that stb expects for
      // four channels.
      p[0] = argb >> 16 & 255;
      p[1] = argb >> 8 & 255;
      p[2] = argb & 255;
      p[3] = argb >> 24 & 255;
    }
  }
  std::vector<unsigned char> png;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
      },
      &png, width, height, 4, rgba.data(), width * 4);
  return png;
}

// The value is multiplied by 8 and placed in the low byte, which is blue, with full alpha; for
// example, value 5 gives 0xff000028.
uint32_t FieldPixel(int value) { return 0xff000000u | static_cast<uint32_t>(value * 8); }

std::vector<unsigned char> ToneWavBytes() { return io_test::ToneWav(22050, 0.05, 440, 0.5); }
