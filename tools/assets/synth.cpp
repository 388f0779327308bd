// Loudness and edge helpers of the synthesiser (see synth.h).
#include "synth.h"

namespace assets {

void normalisePeak(Sound& s, float peak) {
  float top = 0;
  for (float v : s.samples) top = std::max(top, std::fabs(v));
  // An empty or silent buffer is left unchanged, which avoids dividing by zero.
  if (top <= 0) return;
  for (float& v : s.samples) v *= peak / top;
}

void normaliseLoudness(Sound& s, float targetRms, float ceiling) {
  // Windows are 2205 samples (50 ms) long and step by half a window, so they overlap.
  const size_t window = kRate / 20;
  float loudest = 0, top = 0;
  for (size_t start = 0; start < s.samples.size(); start += window / 2) {
    double sum = 0;
    size_t end = std::min(s.samples.size(), start + window);
    for (size_t i = start; i < end; ++i) sum += s.samples[i] * s.samples[i];
    // The sum is divided by the full window length even for the shorter last window.
    loudest = std::max(loudest, static_cast<float>(std::sqrt(sum / window)));
  }
  for (float v : s.samples) top = std::max(top, std::fabs(v));
  if (loudest <= 0) return;
  // The smaller gain wins; with loudest 0.1 and top 0.6, the RMS target gives 2 and the ceiling
  // gives 0.89 / 0.6 ≈ 1.48, so the gain is 1.48.
  float gain = std::min(targetRms / loudest, ceiling / top);
  for (float& v : s.samples) v *= gain;
}

void softEdges(Sound& s, float fadeIn, float fadeOut) {
  size_t in = static_cast<size_t>(fadeIn * kRate), out = static_cast<size_t>(fadeOut * kRate);
  size_t n = s.samples.size();
  for (size_t i = 0; i < in && i < n; ++i) s.samples[i] *= static_cast<float>(i) / in;
  // The very last sample is multiplied by 0, and the ramp rises toward the interior.
  for (size_t i = 0; i < out && i < n; ++i) s.samples[n - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace assets
