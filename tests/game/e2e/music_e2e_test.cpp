// The real game's music as a player hears it: OpenAL Soft's wave backend writes what the
// game mixes into a WAV file, and the part written while the title menu stands there is
// measured. With --music the menu plays the song; without it the menu is silent.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game_session.h"
#include "screens.h"
#include "waits.h"
#include "wave_capture.h"

namespace {

using wave_capture::AlsoftConfig;
using wave_capture::CapturedSamples;
using wave_capture::kFullScale;
using wave_capture::kHertz;
using wave_capture::Level;
using wave_capture::Measure;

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
