// Verification speed as the board server pays it: CheckReplay on the pinned game that
// plays to its end (private folder, data link, limits, fork and exec of the game, its
// start and asset loading included). Reports game seconds verified per wall second,
// with one verification at a time and with one per core at once (the server's pool),
// beside the cost of a child that refuses its file at once (start-up alone).
//   build/server/bench_board_verify --benchmark_min_time=5
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "replay_check.h"

namespace {

ReplayCheckSetup Game() {
  ReplayCheckSetup setup;
  setup.game = ZORBLAT_GAME;
  setup.gameData = ZORBLAT_DATA_DIR;
  return setup;
}

const std::string& Pinned() {
  static const std::string bytes = [] {
    std::ifstream in(std::string(ZORBLAT_SOURCE_DIR) + "/tests/data/replays/to-game-over.replay", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  return bytes;
}

void BM_VerifyPinnedGame(benchmark::State& state) {
  double gameSeconds = 0;
  for (auto _ : state) {
    const ReplayCheck check = CheckReplay(Game(), Pinned());
    if (check.outcome != ReplayCheck::Outcome::kVerdict || check.status != 0) {
      state.SkipWithError(("the pinned game did not verify: " + check.reason).c_str());
      return;
    }
    gameSeconds += check.seconds;
  }
  // Summed over the threads: per core, divide by the thread count.
  state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VerifyPinnedGame)->UseRealTime()->Unit(benchmark::kMillisecond)->Threads(1);
BENCHMARK(BM_VerifyPinnedGame)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Threads(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));

void BM_RefusedAtOnce(benchmark::State& state) {
  for (auto _ : state) {
    const ReplayCheck check = CheckReplay(Game(), "not a replay");
    if (check.status != 2) {
      state.SkipWithError(("the game did not refuse the file: " + check.reason).c_str());
      return;
    }
  }
}
BENCHMARK(BM_RefusedAtOnce)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
