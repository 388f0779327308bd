// Verification speed: `zorblat --verify FILE --json` on the pinned game that plays to its
// end, as the board server runs it, in a child process each time (its start and the
// loading of the assets included). Reports game updates and game seconds verified per
// wall second on one core, and the same as a multiple of real time, beside an in-run
// baseline: the child started with a file it refuses at once (start-up cost alone).
// Run from the source folder, whose data/ holds the generated assets.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/replay_records.h"

extern char** environ;

namespace {

const std::string kGame = std::string(ZORBLAT_BINARY_DIR) + "/zorblat";
const std::string kPinned = std::string(ZORBLAT_SOURCE_DIR) + "/tests/data/replays/to-game-over.replay";

// Runs the game with args, standard output into a file; the output.
std::string Run(const std::vector<std::string>& args) {
  const std::string out = "/tmp/zorblat-bench-verify.json";
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(kGame.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid;
  if (posix_spawn(&pid, kGame.c_str(), &actions, nullptr, argv.data(), environ) != 0) return "";
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream in(out);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

long UpdatesIn(const std::string& json) {
  const size_t at = json.find("\"updates\":");
  return at == std::string::npos ? -1 : std::stol(json.substr(at + 10));
}

void BM_VerifyPinnedGame(benchmark::State& state) {
  long updates = 0;
  for (auto _ : state) {
    const std::string json = Run({"--verify", kPinned, "--json"});
    if (json.find("\"hash_ok\":true") == std::string::npos) {
      state.SkipWithError(("the pinned game did not verify: " + json).c_str());
      return;
    }
    updates += UpdatesIn(json);
  }
  state.counters["updates_per_s"] = benchmark::Counter(static_cast<double>(updates), benchmark::Counter::kIsRate);
  state.counters["game_s_per_s"] =
      benchmark::Counter(static_cast<double>(updates) / kReplayUpdatesPerSecond, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VerifyPinnedGame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The baseline: a child that starts and refuses its file at once.
void BM_VerifyRefusedAtOnce(benchmark::State& state) {
  for (auto _ : state) {
    const std::string json = Run({"--verify", "/nonexistent.replay", "--json"});
    if (json.find("\"status\":2") == std::string::npos) {
      state.SkipWithError(("not refused: " + json).c_str());
      return;
    }
  }
}
BENCHMARK(BM_VerifyRefusedAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
