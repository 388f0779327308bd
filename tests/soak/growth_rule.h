// The soak's rule for "keeps growing", applied to a series of memory figures sampled
// once a game minute after the first game has ended (by then every window size,
// screen and sound has been used once, so what a process needs is in place).
//
// Two tests; either one fails the series:
//  - plateau: the highest figure of the last third may not exceed the highest of the
//    middle third by more than the tolerance. Maxima, not means or ends, because the
//    figures saw-tooth (garbage between sweeps, allocator arenas filling and being
//    reused); a process that has settled keeps hitting the same ceiling, and one that
//    leaks raises it third after third. The first third is not compared: it may
//    still be settling.
//  - trend: the last samples (a third of them, at least kTrendSamples) may not
//    each rise above the one before and add up to more than the tolerance. A leak
//    can stay under the plateau test when the thirds are short, but it rises at
//    every sample; noise, even the steps of a cycle of window sizes, does not rise
//    that many times in a row.
// The tolerance absorbs allocator and collector noise: the larger of a floor in bytes
// and a share of the middle third's highest figure.
#pragma once
#include <string>
#include <vector>

struct GrowthTolerance {
  long floorBytes;
  double share;  // of the middle third's highest figure
};

struct GrowthVerdict {
  bool judged = false;   // false: too few samples to say
  bool growing = false;
  std::string reason;    // why it is growing, or why it could not be judged
};

constexpr int kMinimumGrowthSamples = 6;
constexpr int kTrendSamples = 5;

GrowthVerdict JudgeGrowth(const std::vector<long>& samples, GrowthTolerance tolerance);
