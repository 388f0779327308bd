// SoakRun: one soak from the inside of the host loop. After every update it checks the
// game's invariants and lets the director act; every sample period (a game minute by
// default) it prints the collector's live bytes and the resident memory, and at the
// end it judges both series from the first game's end on (growth_rule.h).
//
// The invariants are checked against the largest field so far: the window's size
// changes under running games, and what lay inside a larger field stays valid until
// the game next moves it (bags at rest lie where they came to rest).
//
// Live bytes are the lowest collector total seen at the start of an update during the
// period: the host collects after every callback, so that is the level the collector
// brings the heap back to, without the garbage that happens to wait for the next sweep.
#pragma once
#include <climits>
#include <cstdint>
#include <vector>

#include "soak/soak_director.h"
#include "soak/soak_game.h"
#include "soak/soak_window.h"
#include "support/game_invariants.h"

struct SoakOptions {
  double minutes = 60;       // game minutes to play
  int sampleEvery = 3600;    // updates between samples
  int leakKib = 0;           // deliberate leak per sample, in collected objects and in malloc
  uint32_t seed = 20261213;
  bool music = false;         // the game launched with --music: the music player runs too
};

struct MemorySample {
  long updates;
  int games;
  long liveBytes, residentBytes;
  bool afterFirstGame;
};

class SoakRun : public SoakHooks {
 public:
  SoakRun(SoakWindow& window, SoakGame* game, const SoakOptions& options);
  ~SoakRun() override;

  void BeforeUpdate() override;
  void AfterUpdate() override;
  void Suspended() override { director_.Suspended(); }
  void Resumed() override { director_.Resumed(); }

  // Prints the summary and the verdict; returns the exit status.
  int Finish(double wallSeconds);

 private:
  void Sample();
  void Leak();

  SoakWindow& window_;
  SoakGame* game_;
  SoakOptions options_;
  long totalUpdates_;
  SoakDirector director_;
  long updates_ = 0;
  PlayField field_ = {0, 0};
  long liveFloor_ = LONG_MAX;
  std::vector<MemorySample> samples_;
  std::vector<void*> leaked_;
};
