// Sound synthesis building blocks: buffers in seconds, noise, oscillators,
// envelopes, filters and loudness normalisation. The effects and instruments
// are written with these.
#pragma once

#include <cmath>
#include <vector>

#include "geometry.h"
#include "writers.h"

namespace assets {

constexpr int kRate = 44100;

inline Sound silence(float seconds) {
  Sound s;
  s.rate = kRate;
  s.samples.assign(static_cast<size_t>(seconds * kRate), 0.0f);
  return s;
}

// Seconds from the start of a buffer to sample i.
inline float sampleTime(size_t i) { return static_cast<float>(i) / kRate; }

// A buffer of the given length whose sample at time t is at(t), asked in time order
// (oscillators and filters inside `at` carry state from one sample to the next).
template <class Sample>
Sound synthesise(float seconds, Sample&& at) {
  Sound s = silence(seconds);
  for (size_t i = 0; i < s.samples.size(); ++i) s.samples[i] = at(sampleTime(i));
  return s;
}

// Exponential decay with time constant tau, after a linear attack.
inline float decayEnv(float t, float attack, float tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

// Topology-preserving state variable filter; cutoff may change every sample.
class Filter {
 public:
  struct Out {
    float low, band, high;
  };
  Out run(float x, float cutoffHz, float resonance = 0.7f) {
    float g = std::tan(kPi * clampf(cutoffHz, 10, kRate * 0.45f) / kRate);
    float k = 1.0f / std::max(0.05f, resonance);
    float high = (x - (k + g) * s1_ - s2_) / (1 + g * (k + g));
    float band = g * high + s1_;
    float low = g * band + s2_;
    s1_ = g * high + band;
    s2_ = g * band + low;
    return {low, band, high};
  }

 private:
  float s1_ = 0, s2_ = 0;
};

// Naive oscillators for effects (aliasing is harmless at these lengths).
class Osc {
 public:
  float sine(float hz) { return std::sin(2 * kPi * advance(hz)); }
  float square(float hz, float duty = 0.5f) { return advance(hz) < duty ? 1.0f : -1.0f; }
  float saw(float hz) { return advance(hz) * 2 - 1; }

 private:
  float advance(float hz) {
    float p = phase_;
    phase_ += hz / kRate;
    phase_ -= std::floor(phase_);
    return p;
  }
  float phase_ = 0;
};

// Scales so the loudest 50 ms window has the given RMS, then backs off if the
// peak would pass `ceiling`; keeps effects at a similar loudness without clipping.
void normaliseLoudness(Sound& s, float targetRms, float ceiling = 0.89f);
// Scales so the highest peak is `peak`.
void normalisePeak(Sound& s, float peak);
// Short fades at both ends so nothing clicks.
void softEdges(Sound& s, float fadeIn, float fadeOut);

}  // namespace assets
