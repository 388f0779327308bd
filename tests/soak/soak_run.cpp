// SoakRun: invariants, samples, the deliberate leak and the verdict.
#include "soak/soak_run.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "soak/growth_rule.h"
#include "soak/resident_memory.h"
#include "support/game_invariants.h"

namespace {

// Converts updates to game minutes for printing, to the run's length, and to the plan's scale:
// 7200 updates print as minute 2.00.
constexpr double kUpdatesPerGameMinute = 3600;

// The collector's figure is exact but saw-tooths with what each minute's play leaves
// for the next sweep; resident memory moves in pages and allocator arenas, and by
// over 10 MB with the driver's buffers for the window size of the moment.
constexpr GrowthTolerance kLiveTolerance = {256 << 10, 0.05};
// 8 << 20 is 8 MiB; the 10 % share takes over above 80 MiB resident.
constexpr GrowthTolerance kResidentTolerance = {8 << 20, 0.10};

// The whole object, gc_object header included, is sized to about 1024 bytes, so leakKib blocks add
// about leakKib KiB of collected memory.
constexpr int kLeakBlockBytes = 1024;
struct LeakBlock : gc_object {
  char bytes[kLeakBlockBytes - sizeof(gc_object)];
};

void PrintFigures(const char* label, const MemorySample& s) {
  std::printf("%s: game minute %.2f, %ld updates, %d games, live %ld bytes, resident %ld bytes\n", label,
              s.updates / kUpdatesPerGameMinute, s.updates, s.games, s.liveBytes, s.residentBytes);
}

// The pointer to member picks which figure of each sample forms the series, so one routine judges
// both live and resident bytes.
bool Judge(const char* what, const std::vector<MemorySample>& samples, long MemorySample::*figure,
           GrowthTolerance tolerance) {
  std::vector<long> series;
  for (const MemorySample& s : samples) {
    // Samples before the first game's end and warm-up are left out.
    if (s.afterFirstGame) series.push_back(s.*figure);
  }
  const GrowthVerdict verdict = JudgeGrowth(series, tolerance);
  // Too few counted samples fails the soak rather than passing it unjudged.
  if (!verdict.judged) {
    std::printf("FAIL: %s cannot be judged: %s\n", what, verdict.reason.c_str());
    return false;
  }
  if (verdict.growing) {
    std::printf("FAIL: %s keep growing: %s\n", what, verdict.reason.c_str());
    return false;
  }
  std::printf("%s steady over %zu samples after the first game\n", what, series.size());
  return true;
}

}  // namespace

// totalUpdates_ is minutes × 3600, 216000 for the default hour; the plan's scale is sampleEvery /
// 3600, so --sample-every 900 gives 0.25 and a plan four times as busy.
SoakRun::SoakRun(SoakWindow& window, SoakGame* game, const SoakOptions& options)
    : window_(window),
      game_(game),
      options_(options),
      totalUpdates_(static_cast<long>(options.minutes * kUpdatesPerGameMinute)),
      director_(window, game, SoakPlan::Scaled(options.sampleEvery / kUpdatesPerGameMinute), options.seed) {}

// Only the malloc half of the leak is freed here; the collected blocks stay in the game's retained
// list.
SoakRun::~SoakRun() {
  for (void* block : leaked_) std::free(block);
}

// Taken before the update runs, after the host's collection that followed the previous callback.
void SoakRun::BeforeUpdate() { liveFloor_ = std::min(liveFloor_, static_cast<long>(gc_alloced_bytes)); }

void SoakRun::AfterUpdate() {
  ++updates_;
  const PlayField now = CurrentPlayField();
  // Width and height grow separately, so after 800×600 and 480×640 the field is 800×640.
  field_ = {std::max(field_.width, now.width), std::max(field_.height, now.height)};
  const std::string fault = GameInvariantFaults(game_, field_);
  if (!fault.empty()) {
    window_.Stop("after update " + std::to_string(updates_) + " in game " +
                 std::to_string(director_.counts().gamesStarted) + ": " + fault);
    // Once a fault is found, the director does not act and no sample is taken for this update.
    return;
  }
  director_.Step(updates_);
  // With the default 3600, samples fall at updates 3600, 7200 and so on; the resident reading sees
  // this sample's malloc leak at once, while the collected blocks reach the live floor only from
  // the next period.
  if (updates_ % options_.sampleEvery == 0) {
    Leak();
    Sample();
  }
  // Stop with no reason records no failure, so a run that reaches its length ends as a pass
  // candidate.
  if (updates_ >= totalUpdates_) window_.Stop();
}

void SoakRun::Sample() {
  const SoakCounts& counts = director_.counts();
  // A sample counts for the verdict only once a game has ended and every window size and an
  // iconify have been seen.
  const MemorySample s = {updates_, counts.gamesEnded, liveFloor_, ResidentBytes(),
                          counts.gamesEnded >= 1 && director_.WarmedUp()};
  // Resets the floor so each sample holds its own period's minimum.
  liveFloor_ = LONG_MAX;
  samples_.push_back(s);
  std::printf("sample %zu: game minute %.2f, %ld updates, %d games played, live %ld bytes, resident %ld bytes\n",
              samples_.size(), s.updates / kUpdatesPerGameMinute, s.updates, s.games, s.liveBytes, s.residentBytes);
  std::fflush(stdout);
}

// Kept for good, as a real leak would keep them: collected blocks the game holds on
// to, and touched malloc blocks (freed only at exit, so LeakSanitizer stays quiet).
void SoakRun::Leak() {
  // A leakKib of 0 leaks nothing.
  if (options_.leakKib <= 0) return;
  for (int i = 0; i < options_.leakKib; ++i) game_->Retain(gc_new<LeakBlock>());
  void* block = std::malloc(static_cast<size_t>(options_.leakKib) << 10);
  // A failed malloc skips only the malloc half; the collected blocks were already retained.
  if (!block) return;
  // Writing every byte makes the pages resident, so the leak shows in the resident figure.
  std::memset(block, 1, static_cast<size_t>(options_.leakKib) << 10);
  leaked_.push_back(block);
}

int SoakRun::Finish(double wallSeconds) {
  const SoakCounts& c = director_.counts();
  std::printf("summary: %ld updates (%.2f game minutes) in %.1f s of wall time, %.0f updates a second\n", updates_,
              updates_ / kUpdatesPerGameMinute, wallSeconds, wallSeconds > 0 ? updates_ / wallSeconds : 0.0);
  std::printf("summary: %d games played (%d lost, %d quit from the pause menu), pause menu entered %d times and left %d, "
              "%d resizes, %d iconify and restore cycles\n",
              c.gamesEnded, c.lost, c.quits, c.pausesEntered, c.pausesLeft, c.resizes, c.iconifies);
  std::printf("summary: the automatic player pressed fire %d times, clicked %d times and aimed %d times\n",
              director_.player().throwsPressed, director_.player().clicks, director_.player().aims);
  if (!samples_.empty()) {
    PrintFigures("start", samples_.front());
    auto first = std::find_if(samples_.begin(), samples_.end(), [](const MemorySample& s) { return s.afterFirstGame; });
    if (first != samples_.end()) PrintFigures("after the first game", *first);
    PrintFigures("end", samples_.back());
  }
  // A failure recorded by the window, the director or an invariant check decides the verdict
  // before any memory judgement.
  if (!window_.failure().empty()) {
    std::printf("FAIL: %s\n", window_.failure().c_str());
    return 1;
  }
  // A host loop that ended early without a recorded failure still fails.
  if (updates_ < totalUpdates_) {
    std::printf("FAIL: the host loop ended after %ld of %ld updates\n", updates_, totalUpdates_);
    return 1;
  }
  // Both series are judged before either result is used, so both reasons are printed.
  const bool live = Judge("live bytes", samples_, &MemorySample::liveBytes, kLiveTolerance);
  const bool resident = Judge("resident bytes", samples_, &MemorySample::residentBytes, kResidentTolerance);
  if (!live || !resident) return 1;
  std::printf("PASS\n");
  return 0;
}
