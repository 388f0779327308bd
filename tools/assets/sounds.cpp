// Sound effects: each is oscillators and filtered noise under envelopes, then
// normalised to a common loudness. The table at the end gives each its slot; a new
// effect is its function here, its row there and its row in the game's asset table.
#include "sounds.h"

#include "game/constants.h"
#include "synth.h"

namespace assets {

namespace {

constexpr float kEffectRms = 0.2f;

Sound sfxTick() {
  Osc tone;
  Rng noise(1);
  Sound s = synthesise(0.05f, [&](float t) {
    return (tone.sine(1800) * 0.8f + noise.signedUnit() * 0.2f) * decayEnv(t, 0.001f, 0.006f);
  });
  normaliseLoudness(s, kEffectRms * 0.6f);
  return s;
}

Sound sfxTock() {
  Osc a, b;
  Sound s = synthesise(0.08f, [&](float t) {
    return (a.sine(700 - 300 * t) + 0.4f * b.sine(1760)) * decayEnv(t, 0.001f, 0.014f);
  });
  normaliseLoudness(s, kEffectRms * 0.6f);
  return s;
}

Sound sfxArrival() {
  // The tank falls for about 1.17 s before it lands, so the thump sits there.
  const float land = 1.17f;
  Osc whistle, thump;
  Rng noise(2);
  Filter air, dust;
  Sound s = synthesise(1.65f, [&](float t) {
    float v = 0;
    if (t < land) {
      float k = t / land;
      float cutoff = 3200 * std::pow(0.1f, k);  // falls from 3.2 kHz to 320 Hz
      float rise = smoothstep(0, 0.6f, k) * (1 - smoothstep(0.93f, 1.0f, k));
      v += air.run(noise.signedUnit(), cutoff, 2.2f).band * rise * 1.4f;
      v += whistle.sine(1400 * std::pow(0.25f, k)) * 0.16f * rise;
    }
    float u = t - land;
    if (u >= 0) {
      float drop = 95 * std::exp(-u / 0.06f) + 42;
      v += thump.sine(drop) * decayEnv(u, 0.002f, 0.16f) * 1.2f;
      v += dust.run(noise.signedUnit(), 900).low * decayEnv(u, 0.001f, 0.07f) * 1.6f;
    }
    return v;
  });
  softEdges(s, 0.01f, 0.05f);
  normaliseLoudness(s, kEffectRms);
  return s;
}

Sound sfxThrow() {
  Rng noise(3);
  Filter swish;
  Sound s = synthesise(0.24f, [&](float t) {
    float k = t / 0.24f;
    float centre = 700 + 2600 * std::sin(kPi * std::min(1.0f, k * 1.2f));
    float env = smoothstep(0, 0.25f, k) * (1 - smoothstep(0.45f, 1.0f, k));
    return swish.run(noise.signedUnit(), centre, 3.0f).band * env;
  });
  normaliseLoudness(s, kEffectRms);
  return s;
}

Sound sfxPickup() {
  Sound s = synthesise(0.17f, [](float t) {
    bool second = t >= 0.06f;
    float hz = second ? 1318.5f : 987.8f;  // B5 up to E6
    float local = second ? t - 0.06f : t;
    // A few odd harmonics: a soft square that still sounds bright.
    float w = 2 * kPi * hz * t;
    float v = std::sin(w) + 0.3f * std::sin(3 * w) + 0.15f * std::sin(5 * w);
    return v * decayEnv(local, 0.003f, second ? 0.05f : 0.03f);
  });
  softEdges(s, 0.002f, 0.01f);
  normaliseLoudness(s, kEffectRms);
  return s;
}

Sound sfxThud() {
  Osc body;
  Rng noise(5);
  Filter knock;
  Sound s = synthesise(0.2f, [&](float t) {
    float hz = 70 + 110 * std::exp(-t / 0.03f);
    float v = body.sine(hz) * decayEnv(t, 0.001f, 0.05f);
    v += knock.run(noise.signedUnit(), 2500).low * decayEnv(t, 0.0005f, 0.008f) * 0.8f;
    return v;
  });
  softEdges(s, 0.0005f, 0.02f);
  normaliseLoudness(s, kEffectRms);
  return s;
}

Sound sfxExplosion() {
  Rng noise(6), crackle(66);
  Filter roar, rumbleFilter;
  Osc rumble;
  Sound s = synthesise(1.7f, [&](float t) {
    float cutoff = 200 + 5200 * std::exp(-t / 0.25f);
    float v = roar.run(noise.signedUnit(), cutoff, 0.8f).low * decayEnv(t, 0.004f, 0.38f) * 1.6f;
    v += rumble.sine(52 + 8 * std::sin(t * 13)) * decayEnv(t, 0.01f, 0.5f) * 0.7f;
    v += rumbleFilter.run(noise.signedUnit(), 120).low * decayEnv(t, 0.01f, 0.6f) * 2.5f;
    if (t < 0.6f && crackle.unit() < 0.004f) v += crackle.signedUnit() * 0.8f * (1 - t / 0.6f);
    return v;
  });
  softEdges(s, 0.001f, 0.2f);
  normaliseLoudness(s, kEffectRms);
  return s;
}

Sound sfxBlip() {
  Sound s = synthesise(0.08f, [](float t) {
    float hz = 1046.5f;
    float v = std::sin(2 * kPi * hz * t) + 0.25f * std::sin(3 * 2 * kPi * hz * t);
    return v * decayEnv(t, 0.002f, 0.025f);
  });
  softEdges(s, 0.001f, 0.01f);
  normaliseLoudness(s, kEffectRms);
  return s;
}

Sound sfxChime() {
  const float notes[2][2] = {{0.0f, 1046.5f}, {0.09f, 1568.0f}};  // C6 then G6
  const float partials[3][2] = {{1.0f, 1.0f}, {2.76f, 0.35f}, {5.4f, 0.12f}};
  Sound s = synthesise(0.6f, [&](float t) {
    float v = 0;
    for (const auto& note : notes) {
      float u = t - note[0];
      if (u < 0) continue;
      for (const auto& partial : partials)
        v += partial[1] * std::sin(2 * kPi * note[1] * partial[0] * u) * decayEnv(u, 0.002f, 0.18f / partial[0]);
    }
    return v;
  });
  softEdges(s, 0.001f, 0.05f);
  normaliseLoudness(s, kEffectRms);
  return s;
}

}  // namespace

const std::vector<EffectSynth>& effectSynths() {
  static const std::vector<EffectSynth> table = {
      {kSoundSpare1, sfxTick},          // a soft click
      {kSoundTankArrives, sfxArrival},  // falling whoosh, then the landing thump
      {kSoundThrow, sfxThrow},          // swish
      {kSoundPickup, sfxPickup},        // bright two-step blip
      {kSoundBounce, sfxThud},          // thud; also played at half rate for wall bounces
      {kSoundExplosion, sfxExplosion},  // noise burst with a long decay
      {kSoundSpare95, sfxTock},         // a soft wood tock
      {kSoundBlip, sfxBlip},            // menu blip
      {kSoundConfirm, sfxChime},        // confirm chime
  };
  return table;
}

}  // namespace assets
