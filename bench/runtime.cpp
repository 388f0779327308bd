// Runtime throughput: churn of small collected objects against new/delete, the longest
// single collection step with a million live objects, string concatenation and split.
// Each benchmark brings its own roots and leaves the collector empty behind it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "runtime/array.h"
#include "runtime/gc.h"
#include "runtime/string.h"

namespace {

gc_object* bench_root;
void MarkBenchRoot() { gc_enqueue(bench_root); }

void SetRoot(gc_object* root) {
  bench_root = root;
  gc_set_root_marker(&MarkBenchRoot);
  gc_enqueue(root);
}

// Drops the root and destroys everything: two forced sweeps, each with a fresh white
// object so that it really sweeps.
void ClearCollector() {
  bench_root = nullptr;
  for (int i = 0; i < 2; ++i) {
    gc_new<Object>();
    gc_force_sweep = 1;
    gc_collect();
  }
}

// Collected objects of 32..56 bytes (a 64-bit header is 28 bytes, so 24 rounds to 32).
template <int Extra>
struct Small : Object {
  char pad[Extra];
};
struct Holder : Object {
  Array<Object*> f_slots;
  void mark() override { f_slots.Enqueue(); }
};

// Both churns build their objects the same way, in a function of their own, so neither
// side pays a call the other does not, whatever the compiler would inline.
#define CHURN_MAKER __attribute__((noinline))

CHURN_MAKER Object* NewSmall(int i) {
  switch (i & 3) {
    case 0: return gc_new<Object>();
    case 1: return gc_new<Small<8>>();
    case 2: return gc_new<Small<16>>();
    default: return gc_new<Small<24>>();
  }
}

constexpr int kLive = 10000;
constexpr int kCollectEvery = 1000;

void BM_ChurnCollected(benchmark::State& state) {
  Holder* holder = gc_new<Holder>();
  SetRoot(holder);
  holder->f_slots = Array<Object*>(kLive);
  for (int i = 0; i < kLive; ++i) holder->f_slots[i] = NewSmall(i);
  int n = 0;
  for (auto _ : state) {
    holder->f_slots[n % kLive] = NewSmall(n);  // the object it replaces becomes garbage
    if (++n % kCollectEvery == 0) gc_collect();
  }
  state.SetItemsProcessed(state.iterations());
  ClearCollector();
}
BENCHMARK(BM_ChurnCollected);

// The same churn through the system allocator: objects with a vtable, each the size of
// its collected counterpart (header included), so both sides move the same bytes.
struct PlainBase {
  virtual ~PlainBase() {}
};
template <class Counterpart>
struct Plain : PlainBase {
  char pad[sizeof(Counterpart) - sizeof(PlainBase)];
};
static_assert(sizeof(Plain<Object>) == sizeof(Object) && sizeof(Plain<Small<24>>) == sizeof(Small<24>));

CHURN_MAKER PlainBase* NewPlain(int i) {
  switch (i & 3) {
    case 0: return new Plain<Object>;
    case 1: return new Plain<Small<8>>;
    case 2: return new Plain<Small<16>>;
    default: return new Plain<Small<24>>;
  }
}

void BM_ChurnNewDelete(benchmark::State& state) {
  std::vector<PlainBase*> slots(kLive);
  for (int i = 0; i < kLive; ++i) slots[i] = NewPlain(i);
  int n = 0;
  for (auto _ : state) {
    // No DoNotOptimize on the slot: its "+m,r" operand can lose the store under GCC
    // (seen with the sanitizers), leaving a deleted object in the slot. The slots are
    // read again when they are replaced and at the end, so nothing can be left out.
    PlainBase*& slot = slots[n % kLive];
    delete slot;
    slot = NewPlain(n);
    ++n;
  }
  for (PlainBase* p : slots) delete p;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChurnNewDelete);

// A million live objects in a tree of nodes (no arrays: an array marks all its
// elements in one go), churn between steps so that sweeps happen, and each step timed.
struct TreeNode : Object {
  TreeNode* f_left = nullptr;
  TreeNode* f_right = nullptr;
  void mark() override {
    gc_enqueue(f_left);
    gc_enqueue(f_right);
  }
};

TreeNode* BuildTree(int count) {
  std::vector<TreeNode*> nodes(count);
  for (int i = 0; i < count; ++i) nodes[i] = gc_new<TreeNode>();
  for (int i = 0; i < count; ++i) {
    if (2 * i + 1 < count) gc_assign(nodes[i]->f_left, nodes[2 * i + 1]);
    if (2 * i + 2 < count) gc_assign(nodes[i]->f_right, nodes[2 * i + 2]);
  }
  return nodes[0];
}

double ThreadCpuMicros() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

void BM_CollectStepWithMillionLive(benchmark::State& state) {
  SetRoot(BuildTree(1000000));
  double longest_wall_us = 0, longest_cpu_us = 0;
  int sweeps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 1000; ++i) NewSmall(i);  // garbage, as a frame would leave
    int markbit = gc_markbit;
    state.ResumeTiming();
    auto wall = std::chrono::steady_clock::now();
    double cpu = ThreadCpuMicros();
    gc_collect();
    longest_cpu_us = std::max(longest_cpu_us, ThreadCpuMicros() - cpu);
    longest_wall_us = std::max(
        longest_wall_us, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wall).count());
    if (gc_markbit != markbit) ++sweeps;
  }
  // CPU time leaves out what other processes on a shared machine take from the step.
  state.counters["longest_step_cpu_us"] = longest_cpu_us;
  state.counters["longest_step_wall_us"] = longest_wall_us;
  state.counters["sweeps"] = sweeps;
  ClearCollector();
}
BENCHMARK(BM_CollectStepWithMillionLive)->Iterations(3000);

void BM_StringConcat(benchmark::State& state) {
  String part("score|");
  for (auto _ : state) {
    String s;
    for (int i = 0; i < 50; ++i) s = s + part + String(i);
    benchmark::DoNotOptimize(s.Length());
  }
}
BENCHMARK(BM_StringConcat);

void BM_StringSplit(benchmark::State& state) {
  String text;
  for (int i = 0; i < 100; ++i) text = text + String(i * 37) + String("|");
  int n = 0;
  for (auto _ : state) {
    Array<String> pieces = text.Split(String("|"));
    benchmark::DoNotOptimize(pieces.Length());
    if (++n % 100 == 0) gc_collect();  // the piece arrays are garbage
  }
  ClearCollector();
}
BENCHMARK(BM_StringSplit);

}  // namespace

BENCHMARK_MAIN();
