// Saved-state benchmark: m_Save and m_Load of a full state (every badge flag set,
// every setting and all three score tables holding nine- and ten-digit numbers), each
// including its file access, against the 16.7 ms frame the suspend path must stay far
// below. The host's atomic file write (temporary file, sync, rename) and read are also
// timed alone, so the game's share shows. Runs in a fresh directory made below the
// working directory, so the file system measured is the one the game would use. No
// window is needed. Google Benchmark flags apply (--benchmark_repetitions=...).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "game/app.h"
#include "host/startup.h"
#include "host/state_file.h"

namespace {

rt_ZAP_MyApp* game;
// Best and recent lists of every table: the entries of f_scores that are saved.
constexpr int kSavedScores = 2 * kScoreTables * kScoreListLength;

void FillFullState(rt_ZAP_MyApp* g) {
  for (int i = 0; i < kSettings; ++i) g->f_settings[i] = 2000000000 - 12345 * i;
  for (int b = 0; b < kBadges; ++b) g->f_badgeGot[b] = true;
  for (int k = 0; k < kSavedScores; ++k) g->f_scores[k] = -1999999999 + 33333333 * k;
}

void BM_Save(benchmark::State& state) {
  FillFullState(game);
  for (auto _ : state) game->m_Save();
  state.SetLabel(std::to_string(LoadTextFile(kStateFileName).Length()) + " characters");
}

void BM_Load(benchmark::State& state) {
  FillFullState(game);
  game->m_Save();
  for (auto _ : state) game->m_Load();
  // Every section must have loaded, or the figure measures a reset instead.
  for (int b = 0; b < kBadges; ++b) {
    if (!game->f_badgeGot[b]) state.SkipWithError("badges did not load");
  }
  if (game->f_scores[kSavedScores - 1] != -1999999999 + 33333333 * (kSavedScores - 1)) {
    state.SkipWithError("table 3 did not load");
  }
}

void BM_StateFileWriteOnly(benchmark::State& state) {
  FillFullState(game);
  game->m_Save();
  String text = LoadTextFile(kStateFileName);
  for (auto _ : state) SaveTextFile(kStateFileName, text);
}

void BM_StateFileReadOnly(benchmark::State& state) {
  FillFullState(game);
  game->m_Save();
  for (auto _ : state) benchmark::DoNotOptimize(LoadTextFile(kStateFileName).Length());
}

BENCHMARK(BM_Save)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StateFileWriteOnly)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StateFileReadOnly)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);

  char name[] = "bench-saving-XXXXXX";
  if (!mkdtemp(name) || chdir(name) != 0) {
    std::perror("bench-saving: temporary directory");
    return 1;
  }

  // Start-up as the program does, without a window: saving and loading need only the
  // runtime and the host's state file.
  StartRuntime();
  game = gc_new<rt_ZAP_MyApp>();
  game->g_new();

  // m_Load prints five lines per call; the report goes to standard error instead.
  std::fflush(stdout);
  if (!std::freopen("/dev/null", "w", stdout)) return 1;
  benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  if (chdir("..") != 0) return 1;
  std::error_code ignored;
  std::filesystem::remove_all(name, ignored);
  return 0;
}
