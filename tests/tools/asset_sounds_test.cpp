// The generated sounds: every effect and instrument file the game and the
// music player load is a valid 16-bit PCM WAV, audible and unclipped; effects
// sit at similar loudness and end in silence; melodic instruments loop
// seamlessly at their reference pitch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "asset_support.h"
#include "game/asset_table.h"

namespace asset_test {
namespace {

// Every effect the game loads (its asset table).
const std::vector<std::string> kEffects = [] {
  std::vector<std::string> files;
  for (const ZapAsset& row : kLoadAssets) {
    if (row.kind == ZapAssetKind::kSound) files.push_back(ZapSoundFile(row.slot));
  }
  return files;
}();

std::vector<std::string> drumFiles() {
  std::vector<std::string> files;
  for (int kit = 1; kit <= 2; ++kit)
    for (int pad = 1; pad <= 8; ++pad) files.push_back("inst/d" + std::to_string(kit) + "-" + std::to_string(pad) + ".wav");
  return files;
}

struct Melodic {
  const char* file;
  double referenceHz;  // the note the player calls 13 (rate 1.0)
};
const Melodic kMelodic[] = {{"inst/lead1.wav", 523.25}, {"inst/accompany1.wav", 261.63}, {"inst/bass1.wav", 65.41}};

std::vector<std::string> allSoundFiles() {
  std::vector<std::string> files(std::begin(kEffects), std::end(kEffects));
  for (const std::string& d : drumFiles()) files.push_back(d);
  for (const Melodic& m : kMelodic) files.push_back(m.file);
  return files;
}

int peak(const Wav& w) {
  int p = 0;
  for (int16_t s : w.samples) p = std::max(p, std::abs(static_cast<int>(s)));
  return p;
}

// RMS of the loudest 50 ms stretch, relative to full scale.
double loudestRms(const Wav& w) {
  const size_t window = w.rate / 20;
  double best = 0;
  for (size_t start = 0; start < w.samples.size(); start += window / 2) {
    double sum = 0;
    size_t end = std::min(w.samples.size(), start + window);
    for (size_t i = start; i < end; ++i) sum += std::pow(w.samples[i] / 32768.0, 2);
    best = std::max(best, std::sqrt(sum / window));
  }
  return best;
}

TEST(GeneratedSounds, EveryFileIsValidAudibleUnclippedMonoPcm) {
  for (const std::string& name : allSoundFiles()) {
    SCOPED_TRACE(name);
    const std::string path = generatedData() + "/" + name;
    ASSERT_TRUE(fileExists(path));
    Wav w = readWav(path);
    ASSERT_EQ(w.error, "");
    EXPECT_EQ(w.channels, 1);
    EXPECT_GE(w.rate, 22050);
    ASSERT_GT(w.samples.size(), static_cast<size_t>(w.rate / 50)) << "shorter than 20 ms";
    EXPECT_GT(peak(w), 32768 / 20) << "too quiet to hear";
    EXPECT_LT(peak(w), 32767) << "clipped";
  }
}

TEST(GeneratedSounds, EffectsSitAtSimilarLoudness) {
  // 001 and 095 are the quiet "harmless" ones; the rest should match within 6 dB.
  double lo = 1e9, hi = -1e9;
  for (const std::string& name : kEffects) {
    if (name == ZapSoundFile(kSoundSpare1) || name == ZapSoundFile(kSoundSpare95)) continue;
    Wav w = readWav(generatedData() + "/" + name);
    ASSERT_EQ(w.error, "") << name;
    double db = 20 * std::log10(loudestRms(w));
    lo = std::min(lo, db);
    hi = std::max(hi, db);
  }
  EXPECT_LT(hi - lo, 6.0) << "loudest " << hi << " dB, quietest " << lo << " dB";
}

TEST(GeneratedSounds, OneShotsFadeToSilenceBeforeTheyEnd) {
  std::vector<std::string> files(std::begin(kEffects), std::end(kEffects));
  for (const std::string& d : drumFiles()) files.push_back(d);
  for (const std::string& name : files) {
    SCOPED_TRACE(name);
    Wav w = readWav(generatedData() + "/" + name);
    ASSERT_EQ(w.error, "");
    // The last 2 ms must be near silent, or playback ends with a click.
    size_t tail = w.rate / 500;
    ASSERT_GT(w.samples.size(), tail);
    int last = 0;
    for (size_t i = w.samples.size() - tail; i < w.samples.size(); ++i) last = std::max(last, std::abs(int{w.samples[i]}));
    EXPECT_LT(last, peak(w) / 20);
  }
}

// Amplitude of frequency bin k of the whole sample (a looped sample holds a
// whole number of cycles, so its partials fall exactly on bins).
double binAmplitude(const std::vector<int16_t>& s, int k) {
  double re = 0, im = 0, step = 2 * M_PI * k / s.size();
  for (size_t i = 0; i < s.size(); ++i) {
    re += s[i] * std::cos(step * i);
    im -= s[i] * std::sin(step * i);
  }
  return std::hypot(re, im) / s.size();
}

TEST(GeneratedSounds, MelodicInstrumentsLoopSeamlesslyAtTheirReferencePitch) {
  for (const Melodic& m : kMelodic) {
    SCOPED_TRACE(m.file);
    Wav w = readWav(generatedData() + "/" + m.file);
    ASSERT_EQ(w.error, "");
    const auto& s = w.samples;
    ASSERT_GT(s.size(), 1000u);
    // Seamless: stepping from the last sample back to the first is no bigger
    // a jump than the waveform makes anywhere inside.
    int largestStep = 0;
    for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    // Pitch: the strongest partial up to 1.5 x the reference is the reference
    // itself, within a sixth of a semitone, and nothing sounds below it.
    const double binHz = static_cast<double>(w.rate) / s.size();
    const int expected = static_cast<int>(std::lround(m.referenceHz / binHz));
    int strongest = 1;
    double strongestAmp = 0, belowAmp = 0;
    for (int k = 1; k <= expected * 3 / 2; ++k) {
      double a = binAmplitude(s, k);
      if (a > strongestAmp) strongestAmp = a, strongest = k;
      if (k < expected * 0.9) belowAmp = std::max(belowAmp, a);
    }
    EXPECT_NEAR(strongest * binHz, m.referenceHz, m.referenceHz * 0.01);
    EXPECT_LT(belowAmp, strongestAmp * 0.05) << "energy below the fundamental: an octave off?";
  }
}

}  // namespace
}  // namespace asset_test
