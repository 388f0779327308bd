// The effects volume as a player hears it: the real game with settings.conf in its
// folder plays through OpenAL Soft's wave backend, which writes what it mixes into a
// WAV file. A game (the start blip, throws, bounces and whatever the computer tanks
// do) is silent with effects_volume = 0 and clearly audible at 100.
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

using namespace wave_capture;

// The level of a game's first seconds: from the settled title menu, Space starts a game
// and throws a bag every half second, the player's tank driving to and fro.
Level GameLevel(int effectsVolume) {
  GameSession session;
  const std::string wav = session.dir() + "/capture.wav", conf = session.dir() + "/alsoft.conf";
  std::ofstream(conf) << AlsoftConfig(wav);
  std::ofstream(session.dir() + "/settings.conf") << "effects_volume = " << effectsVolume << "\n";
  GameSession::Launch launch;
  launch.env = {"ALSOFT_CONF=" + conf, "ALSOFT_DRIVERS=wave"};
  session.SetLaunch(launch);
  EXPECT_TRUE(session.Start(/*trace=*/false)) << session.unavailable();
  const Screenshot menu = SettledMenu(session, 40);
  EXPECT_TRUE(IsTitleMenu(menu)) << "no title menu";
  const size_t from = CapturedSamples(wav).size();

  session.KeyHeld("space");
  const Screenshot field = ShotUntil(session, 10, "field", IsPlayfield);
  EXPECT_FALSE(field.empty()) << "no game started";
  for (int i = 0; i < 6; ++i) {
    session.KeyFor(i % 2 ? "Left" : "Right", 0.2);
    session.KeyHeld("space");
  }
  // A second more for the last bag's bounces to be mixed.
  const size_t want = CapturedSamples(wav).size() + kHertz;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (CapturedSamples(wav).size() < want && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(session.Running()) << session.Errors();
  EXPECT_EQ(session.Close(), 0);
  EXPECT_EQ(session.Errors().find("settings.conf"), std::string::npos) << session.Errors();
  const std::vector<int16_t> samples = CapturedSamples(wav);
  EXPECT_GE(samples.size(), from + 2 * kHertz) << "less than two seconds of the game were captured";
  const Level level = Measure(samples, from);
  std::printf("a game at effects_volume %d: %.2f s of audio, peak %.4f, RMS %.5f\n", effectsVolume,
              static_cast<double>(samples.size() - from) / kHertz, level.peak, level.rms);
  return level;
}

TEST(EffectsVolumeEndToEnd, AGameIsSilentAtZeroAndAudibleAtFull) {
  if (!GameSession().unavailable().empty()) GTEST_SKIP() << GameSession().unavailable();
  const Level full = GameLevel(100);
  EXPECT_GT(full.peak, 0.02) << "the game's effects were not heard at full volume";
  const Level silent = GameLevel(0);
  EXPECT_LE(silent.peak, 2 / kFullScale) << "an effect sounded at effects_volume 0";
}

}  // namespace
