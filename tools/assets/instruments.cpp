// The music player's instruments. Melodic samples loop forever while a note
// sounds, so each is a whole number of waveform periods built from harmonics
// that fit the loop exactly; the player shapes their volume. Drums are one-shots.
#include <string>

#include "sounds.h"
#include "synth.h"

namespace assets {

namespace {

constexpr double kTwoPi = 6.283185307179586;

float midiHz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// Picks a loop of about half a second that holds a whole number of cycles of
// `hz`; returns the sample count and sets `cycles`.
size_t loopLength(float hz, int& cycles) {
  cycles = static_cast<int>(std::lround(hz * 0.5f));
  return static_cast<size_t>(std::lround(cycles * static_cast<double>(kRate) / hz));
}

// Sum of harmonics k = 1.. of the loop's fundamental with amplitude amp(k),
// optionally with vibrato (a whole number of wobbles per loop) and a second
// voice a whole number of cycles higher for a slow chorus.
Sound harmonicLoop(int midi, const std::function<float(int)>& amp, int maxHarmonic, int vibratoCycles,
                   float vibratoDepth, float chorusMix) {
  int cycles = 0;
  size_t n = loopLength(midiHz(midi), cycles);
  Sound s;
  s.rate = kRate;
  s.samples.assign(n, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    double x = static_cast<double>(i) / n;  // position in the loop, 0..1
    // vibratoDepth is the peak frequency deviation as a fraction of the pitch.
    double wobble = vibratoCycles ? vibratoDepth * cycles / (kTwoPi * vibratoCycles) * std::sin(kTwoPi * vibratoCycles * x) : 0;
    double v = 0;
    for (int k = 1; k <= maxHarmonic; ++k) {
      float a = amp(k);
      if (a == 0) continue;
      v += a * std::sin(kTwoPi * k * (cycles * x + wobble));
      if (chorusMix > 0) v += chorusMix * a * std::sin(kTwoPi * k * (cycles + 1) * x);
    }
    s.samples[i] = static_cast<float>(v);
  }
  return s;
}

int harmonicsBelow(float hz, float limit) { return std::max(1, static_cast<int>(limit / hz)); }

// Six detuned square waves through a high-pass: the classic metallic hat.
float metal(std::vector<Osc>& oscs, float brightness) {
  static const float freqs[6] = {205.3f, 304.4f, 369.6f, 522.7f, 540.0f, 800.0f};
  float v = 0;
  for (int k = 0; k < 6; ++k) v += oscs[k].square(freqs[k] * brightness);
  return v / 6;
}

Sound drum(int kit, int pad) {
  Rng noise(static_cast<uint32_t>(100 + kit * 10 + pad));
  Filter f1, f2;
  Osc o1, o2;
  std::vector<Osc> bank(6);
  auto render = [](float seconds, const std::function<float(float)>& at) {
    Sound s = synthesise(seconds, at);
    softEdges(s, 0.0005f, 0.01f);
    return s;
  };
  auto tom = [&](float hi, float lo, float tau) {
    return render(0.45f, [&, hi, lo, tau](float t) {
      return o1.sine(lo + (hi - lo) * std::exp(-t / 0.05f)) * decayEnv(t, 0.001f, tau) +
             f1.run(noise.signedUnit(), 1500).low * decayEnv(t, 0.0005f, 0.01f);
    });
  };
  Sound s;
  float peak = 0.9f;
  if (kit == 1) {
    switch (pad) {
      case 1:  // kick
        s = render(0.5f, [&](float t) {
          return o1.sine(45 + 110 * std::exp(-t / 0.03f)) * decayEnv(t, 0.001f, 0.18f) +
                 f1.run(noise.signedUnit(), 3000).low * decayEnv(t, 0.0003f, 0.004f);
        });
        break;
      case 2:  // snare
        s = render(0.32f, [&](float t) {
          return 0.6f * o1.sine(190 - 30 * t) * decayEnv(t, 0.001f, 0.07f) +
                 f1.run(noise.signedUnit(), 1800).high * decayEnv(t, 0.001f, 0.11f);
        });
        peak = 0.8f;
        break;
      case 3:  // clap: three quick bursts and a tail
        s = render(0.35f, [&](float t) {
          float env = 0;
          for (float start : {0.0f, 0.011f, 0.022f}) env = std::max(env, decayEnv(t - start, 0.001f, 0.006f));
          env = std::max(env, 0.7f * decayEnv(t - 0.032f, 0.001f, 0.09f));
          return f1.run(noise.signedUnit(), 1200, 1.5f).band * env;
        });
        peak = 0.75f;
        break;
      case 4: s = tom(125, 82, 0.24f); break;
      case 5: s = tom(180, 118, 0.2f); break;
      case 6: s = tom(250, 168, 0.17f); break;
      case 7:  // crash
        s = render(1.4f, [&](float t) {
          return (0.6f * f1.run(noise.signedUnit(), 5000).high + 0.6f * f2.run(metal(bank, 1.7f), 6000).high) *
                 decayEnv(t, 0.002f, 0.5f);
        });
        peak = 0.6f;
        break;
      default:  // rimshot
        s = render(0.08f, [&](float t) {
          return (0.7f * o1.sine(880) + f1.run(noise.signedUnit(), 2200, 2).band) * decayEnv(t, 0.0005f, 0.012f);
        });
        peak = 0.7f;
        break;
    }
  } else {
    switch (pad) {
      case 1:  // closed hat
        s = render(0.09f, [&](float t) { return f1.run(metal(bank, 1.0f), 7500).high * decayEnv(t, 0.0005f, 0.025f); });
        peak = 0.45f;
        break;
      case 2:  // open hat
        s = render(0.45f, [&](float t) { return f1.run(metal(bank, 1.0f), 7000).high * decayEnv(t, 0.001f, 0.16f); });
        peak = 0.45f;
        break;
      case 3:  // shaker
        s = render(0.12f, [&](float t) {
          float env = smoothstep(0, 0.015f, t) * std::exp(-std::max(0.0f, t - 0.015f) / 0.03f);
          return f1.run(noise.signedUnit(), 6500, 1.2f).band * env;
        });
        peak = 0.4f;
        break;
      case 4:  // tambourine: jingles over noise
        s = render(0.3f, [&](float t) {
          float jingle = std::sin(2 * kPi * 4200 * t) + std::sin(2 * kPi * 5900 * t) + std::sin(2 * kPi * 7300 * t);
          return (0.25f * jingle + f1.run(noise.signedUnit(), 8000).high) * decayEnv(t, 0.002f, 0.08f);
        });
        peak = 0.45f;
        break;
      case 5:  // rim click
        s = render(0.05f, [&](float t) {
          return (o1.sine(1700) + 0.5f * f1.run(noise.signedUnit(), 3000, 2).band) * decayEnv(t, 0.0003f, 0.006f);
        });
        peak = 0.6f;
        break;
      case 6:  // cowbell
        s = render(0.3f, [&](float t) {
          return f1.run(o1.square(587) + o2.square(845), 900, 2.5f).band * decayEnv(t, 0.001f, 0.09f);
        });
        peak = 0.55f;
        break;
      case 7:  // conga
        s = render(0.3f, [&](float t) {
          return o1.sine(300 + 40 * std::exp(-t / 0.01f)) * decayEnv(t, 0.001f, 0.12f) +
                 0.3f * f1.run(noise.signedUnit(), 2500, 1.5f).band * decayEnv(t, 0.0005f, 0.006f);
        });
        peak = 0.7f;
        break;
      default:  // zap: an arcade laser sweep
        s = render(0.18f, [&](float t) { return o1.square(2000 * std::pow(0.05f, t / 0.18f), 0.3f) * decayEnv(t, 0.001f, 0.08f); });
        peak = 0.4f;
        break;
    }
  }
  normalisePeak(s, peak);
  return s;
}

}  // namespace

Sound instLead() {
  // A 30% pulse: odd and even harmonics, rolled off above 6 kHz, with vibrato.
  const float hz = midiHz(72);
  Sound s = harmonicLoop(72, [hz](int k) {
    float a = 2 / (k * kPi) * std::fabs(std::sin(k * kPi * 0.3f));
    return a / (1 + std::pow(k * hz / 6000, 2.0f));
  }, harmonicsBelow(hz, 14000), 3, 0.004f, 0);
  normalisePeak(s, 0.6f);
  return s;
}

Sound instAccompany() {
  // A soft organ with a slow chorus.
  const float amps[9] = {0, 1.0f, 0.45f, 0.22f, 0.12f, 0.05f, 0.06f, 0, 0.03f};
  Sound s = harmonicLoop(60, [&](int k) { return k < 9 ? amps[k] : 0.0f; }, 8, 0, 0, 0.6f);
  normalisePeak(s, 0.55f);
  return s;
}

Sound instBass() {
  // A sawtooth through a gentle low-pass, plus a sine an octave below.
  const float hz = midiHz(36);
  Sound s = harmonicLoop(36, [hz](int k) { return (1.0f / k) / (1 + std::pow(k * hz / 700, 2.0f)); },
                         harmonicsBelow(hz, 8000), 0, 0, 0);
  normalisePeak(s, 0.75f);
  return s;
}

std::function<Sound()> drumSynth(int kit, int pad) {
  return [kit, pad] { return drum(kit, pad); };
}

}  // namespace assets
