// Play update benchmark: one m_Game update at full load (101 tanks in play, 401 bags in
// flight), recording the draw list but without the render. The target is under 0.5 ms
// of CPU per update. Every iteration starts from the same full field; the restore is
// outside the timing. Needs no window; no key is down; sound effects go to an audio device without an
// OpenAL context, so each is the game's channel bookkeeping only.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "framework/audio.h"
#include "framework/input.h"
#include "full_load.h"
#include "host/startup.h"

namespace {

rt_ZAP_MyApp* MakeGame() {
  static rt_ZAP_MyApp* game = [] {
    StartRuntime();
    rt_ZAP_MyApp* g = gc_new<rt_ZAP_MyApp>();
    gc_assign(rt_audio_device, gc_new<gxtkAudio>());
    rt_input_SetInputDevice(gc_new<gxtkInput>());  // no key is ever down
    g->f_settings[kSettingSound] = 1;
    for (int k = 0; k < kSfxChannels; ++k) g->f_sfxChannels[k] = k;
    g->m_ResetDraw();
    return g;
  }();
  return game;
}

void BM_GameUpdateFullLoad(benchmark::State& state) {
  rt_ZAP_MyApp* game = MakeGame();
  FullLoad load(game);
  load.Fill();
  int records = 0;
  for (auto _ : state) {
    state.PauseTiming();
    load.Restore();
    state.ResumeTiming();
    game->m_Game();
    records = game->f_drawCount / kRecordFloats;
  }
  load.Restore();
  state.counters["tanks"] = load.Tanks();
  state.counters["bags_flying"] = load.FlyingBags();
  state.counters["records"] = records;
}
BENCHMARK(BM_GameUpdateFullLoad)->Unit(benchmark::kMicrosecond);

// The same update with the field left to play on: bags slow, hit, come to rest and are
// picked up, wrecks explode. Shows the cost once the first update's rush is over.
void BM_GameUpdateFromFullLoadOnward(benchmark::State& state) {
  rt_ZAP_MyApp* game = MakeGame();
  FullLoad load(game);
  load.Fill();
  int n = 0;
  for (auto _ : state) {
    if (++n % 600 == 0) {
      state.PauseTiming();
      load.Restore();
      state.ResumeTiming();
    }
    game->m_Game();
  }
}
BENCHMARK(BM_GameUpdateFromFullLoadOnward)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
