// A clean collector for each test: the test's own roots, empty lists, zero counters.
// The collector's state is global to the test process, so every test starts and ends
// by destroying everything the previous one left, through the public collector calls.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "runtime/gc.h"

// A collected object with one object field; counts its destructions.
struct Node : Object {
  Node* f_next = nullptr;
  static int destroyed;
  ~Node() override { ++destroyed; }
  void mark() override { gc_enqueue(f_next); }
};

// About 1 MiB of collected memory that is never touched, for the byte thresholds.
struct Blob : gc_object {
  static int destroyed;
  char payload[1 << 20];
  ~Blob() override { ++destroyed; }
};

constexpr int kNodeBytes = (sizeof(Node) + 7) & ~7;
constexpr int kBlobBytes = (sizeof(Blob) + 7) & ~7;

class CollectorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes obj a root: enqueued now, as a global assigned through the barrier would be,
  // and again at every sweep.
  static void AddRoot(gc_object* obj);
  static int root_marks;  // calls of the root marker since SetUp

  // A chain of n nodes, each holding the next; returns its head.
  static Node* MakeChain(int n);
  static void MakeGarbageBlobs(int n);

  // One step with gc_force_sweep set: marking finishes, the sweep happens and all
  // garbage is destroyed.
  static void ForceCollect();
  // Runs incremental steps until one of them sweeps (the colour flips); false if none did.
  static bool CollectUntilSweep(int max_steps);

 private:
  static void MarkRoots();
  static std::vector<gc_object*>& Roots();
  static void Drain();
};

bool InList(const gc_object& list, const gc_object* obj);
// Number of objects in a list; fails the test if a forward and a backward walk disagree.
int ListLength(const gc_object& list);
