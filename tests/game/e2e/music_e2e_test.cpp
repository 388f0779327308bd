// The real game's music as a player hears it: OpenAL Soft's wave backend writes what the
// game mixes into a WAV file, and the part written while the title menu stands there is
// measured. With --music the menu plays the song; without it the menu is silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "game_session.h"
#include "screens.h"
#include "waits.h"

namespace {

constexpr int kHertz = 22050;  // mono 16-bit, as the configuration below asks
constexpr double kFullScale = 32768.0;

std::string AlsoftConfig(const std::string& wav) {
  return "[general]\ndrivers=wave\nsample-type=int16\nchannels=mono\nfrequency=" + std::to_string(kHertz) +
         "\ndither=false\n[wave]\nfile=" + wav + "\n";
}

uint32_t U32(const std::vector<unsigned char>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// The samples captured so far. The backend fills in the chunk sizes only when the device
// closes, so while it runs the data chunk is taken to reach the end of the file.
std::vector<int16_t> CapturedSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples;
  if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE") {
    return samples;
  }
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string tag(bytes.begin() + at, bytes.begin() + at + 4);
    const size_t size = U32(bytes, at + 4);
    at += 8;
    if (tag == "data") {
      const size_t end = size == 0 || size > bytes.size() - at ? bytes.size() : at + size;
      for (size_t i = at; i + 1 < end; i += 2) samples.push_back(static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8));
      return samples;
    }
    at += size + (size & 1);
  }
  return samples;
}

struct Level {
  double peak = 0, rms = 0;
  double clipped = 0;  // share of samples at full scale
};

Level Measure(const std::vector<int16_t>& samples, size_t from) {
  Level level;
  double sum = 0;
  for (size_t i = from; i < samples.size(); ++i) {
    const double s = samples[i] / kFullScale;
    level.peak = std::max(level.peak, std::fabs(s));
    sum += s * s;
    level.clipped += samples[i] >= INT16_MAX || samples[i] <= -INT16_MAX ? 1 : 0;
  }
  if (samples.size() > from) {
    level.rms = std::sqrt(sum / static_cast<double>(samples.size() - from));
    level.clipped /= static_cast<double>(samples.size() - from);
  }
  return level;
}

// Clearly audible: the song's instruments are mixed at a quarter of full scale and more.
bool Audible(const Level& level) { return level.peak > 0.02 && level.rms > 0.002; }

// The menu's level: from the settled title menu on, until `seconds` of audio were
// written or, with `stopWhenAudible`, as soon as a second of it is audible. The game
// is then closed so that the device finishes its file.
Level MenuLevel(bool music, double seconds, bool stopWhenAudible) {
  GameSession session;
  if (!session.unavailable().empty()) return Level{-1, -1};
  const std::string wav = session.dir() + "/capture.wav", conf = session.dir() + "/alsoft.conf";
  std::ofstream(conf) << AlsoftConfig(wav);
  GameSession::Launch launch;
  if (music) launch.args = {"--music"};
  launch.env = {"ALSOFT_CONF=" + conf, "ALSOFT_DRIVERS=wave"};
  session.SetLaunch(launch);
  EXPECT_TRUE(session.Start(/*trace=*/false)) << session.unavailable();
  const Screenshot menu = SettledMenu(session, 40);
  EXPECT_TRUE(IsTitleMenu(menu)) << "no title menu";
  const size_t from = CapturedSamples(wav).size();

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  const size_t want = from + static_cast<size_t>(seconds * kHertz);
  while (std::chrono::steady_clock::now() < deadline) {
    const std::vector<int16_t> samples = CapturedSamples(wav);
    if (samples.size() >= want) break;
    if (stopWhenAudible && samples.size() >= from + kHertz && Audible(Measure(samples, from))) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  EXPECT_TRUE(session.Running()) << session.Errors();
  EXPECT_EQ(session.Close(), 0);
  const std::vector<int16_t> samples = CapturedSamples(wav);
  EXPECT_GE(samples.size(), from + kHertz) << "less than a second of the menu was captured";
  const Level level = Measure(samples, from);
  std::printf("title menu %s --music: %.2f s of audio, peak %.4f, RMS %.4f, %.2f%% of samples at full scale\n",
              music ? "with" : "without", static_cast<double>(samples.size() - from) / kHertz, level.peak, level.rms,
              100 * level.clipped);
  return level;
}

TEST(MusicEndToEnd, TheTitleMenuPlaysTheSongWithMusicOnly) {
  if (!GameSession().unavailable().empty()) GTEST_SKIP() << GameSession().unavailable();
  const Level withMusic = MenuLevel(true, 8, /*stopWhenAudible=*/true);
  EXPECT_TRUE(Audible(withMusic)) << "peak " << withMusic.peak << ", RMS " << withMusic.rms;
  const Level without = MenuLevel(false, 3, /*stopWhenAudible=*/false);
  EXPECT_LE(without.peak, 2 / kFullScale) << "the menu made a sound without --music";
}

}  // namespace
