// The collector: colours and list placement, bounded incremental marking, the byte
// thresholds, the write barrier, deferred destruction, the size-class cache and the
// release of an object whose constructor threw.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "collector_fixture.h"
#include "runtime/gc.h"

namespace {

// gc_new appends each object to the tail of gc_unmarked_list. Its flags hold the rounded size
// above the low bits and the current gc_markbit in bit 0. While bit 0 equals gc_markbit the object
// is white. A sweep flips gc_markbit, so the objects that were marked become white again without
// being touched.
TEST_F(CollectorTest, ObjectsMoveWhiteGreyBlackAndTurnWhiteAgainAtTheSweep) {
  Node* root = gc_new<Node>();
  Node* held = gc_new<Node>();
  Node* garbage = gc_new<Node>();
  EXPECT_EQ(root->flags, kNodeBytes | gc_markbit);
  // The lists are circular around a head node, so the head's prev is the tail: garbage was
  // allocated last.
  EXPECT_EQ(gc_unmarked_list.prev, garbage);  // appended at the tail
  EXPECT_EQ(garbage->prev, held);
  // Each object is counted at its rounded size, so three nodes give 3 * kNodeBytes.
  EXPECT_EQ(gc_alloced_bytes, 3 * kNodeBytes);

  AddRoot(root);
  // Bit 0 now differs from gc_markbit, so the root is no longer white: it waits grey at the tail
  // of the queue.
  EXPECT_NE(root->flags & 1, gc_markbit);
  EXPECT_EQ(gc_queued_list.prev, root);
  // This is the write barrier. Storing a white object through gc_assign also unlinks it from the
  // white list and appends it to the queue.
  gc_assign(root->f_next, held);
  EXPECT_EQ(gc_queued_list.prev, held);

  // One step scans both queued nodes, well under the per-step limit. Nothing points at garbage, so
  // it stays white.
  gc_collect();
  EXPECT_TRUE(InList(gc_marked_list, root));
  EXPECT_TRUE(InList(gc_marked_list, held));
  EXPECT_EQ(gc_marked_objs, 2);
  EXPECT_EQ(gc_marked_bytes, 2 * kNodeBytes);

  // The flags and the bit are saved first to prove the sweep flips gc_markbit instead of rewriting
  // each survivor.
  int flags = held->flags;
  int markbit = gc_markbit;
  ForceCollect();
  EXPECT_EQ(Node::destroyed, 1);  // the garbage
  EXPECT_NE(gc_markbit, markbit);
  EXPECT_EQ(held->flags, flags) << "survivors turn white by the flip, untouched";
  EXPECT_EQ(held->flags & 1, gc_markbit);
  EXPECT_TRUE(InList(gc_unmarked_list, held));
  // After the sweep the root is grey again at once, ready for the next marking phase.
  EXPECT_TRUE(InList(gc_queued_list, root)) << "roots are enqueued for the next cycle";
  EXPECT_EQ(gc_alloced_bytes, 2 * kNodeBytes);
  EXPECT_EQ(gc_marked_objs, 0);
  // A forced sweep destroys the white objects right away, so nothing is left pending on the free
  // list.
  EXPECT_EQ(gc_free_bytes, 0);
}

// An object with nothing of its own to scan: flagged a leaf by gc_new.
struct Leaf : Object {
  // Counts destructor runs across the test; it is static, so the test clears it at the end.
  static int destroyed;
  int payload = 0;
  ~Leaf() override { ++destroyed; }
};
int Leaf::destroyed;
// Inherits Node's mark(), so it still has a field to scan.
struct NodeWithPayload : Node {
  int payload = 0;
};
// Overrides mark() to enqueue both fields, so unlike Leaf it has something to scan and is not a
// leaf.
struct Pair : Object {
  Object* f_first = nullptr;
  Object* f_second = nullptr;
  void mark() override {
    gc_enqueue(f_first);
    gc_enqueue(f_second);
  }
};

// Leaf adds a field but no mark() and is still a leaf. NodeWithPayload inherits Node's mark() and
// is not, so leaf status follows mark(), not the layout.
TEST_F(CollectorTest, AnObjectWithNothingToScanTurnsBlackWhenReached) {
  EXPECT_TRUE(gc_is_leaf<Object>);
  EXPECT_TRUE(gc_is_leaf<Leaf>);
  EXPECT_FALSE(gc_is_leaf<Node>);
  EXPECT_FALSE(gc_is_leaf<NodeWithPayload>);

  Pair* root = gc_new<Pair>();
  AddRoot(root);
  // This step scans the root and leaves it black before the leaves exist, so the later stores go
  // into an object that has already been scanned.
  gc_collect();
  Leaf* held = gc_new<Leaf>();
  Leaf* dropped = gc_new<Leaf>();
  // The size is rounded up to a multiple of 8, for example a size of 20 gives 27 & ~7 = 24. The
  // leaf flag sits in the low three bits, since flags & ~7 below still yields just the size.
  EXPECT_EQ(held->flags, static_cast<int>((sizeof(Leaf) + 7) & ~7) | gc_markbit | gc_leaf_flag);
  EXPECT_EQ(root->flags & gc_leaf_flag, 0);
  EXPECT_EQ(gc_unmarked_list.prev, dropped) << "white at the tail like any new object";

  const int marked_objs = gc_marked_objs;
  const int marked_bytes = gc_marked_bytes;
  // The barrier sees a leaf and marks it black directly, adding one object and its rounded size to
  // the mark counters.
  gc_assign(root->f_first, held);
  EXPECT_EQ(gc_marked_list.prev, held) << "black at once, never queued";
  EXPECT_NE(held->flags & 1, gc_markbit);
  EXPECT_EQ(gc_marked_objs, marked_objs + 1);
  EXPECT_EQ(gc_marked_bytes, marked_bytes + (held->flags & ~7));

  // A node reached the same way still waits in the queue for its scan.
  NodeWithPayload* node = gc_new<NodeWithPayload>();
  gc_assign(root->f_second, node);
  EXPECT_EQ(gc_queued_list.prev, node);

  // The dropped leaf was never stored anywhere, so it is the only white object the sweep destroys.
  ForceCollect();
  EXPECT_EQ(Leaf::destroyed, 1) << "the dropped leaf only";
  EXPECT_TRUE(InList(gc_unmarked_list, held));
  EXPECT_EQ(held->flags & gc_leaf_flag, gc_leaf_flag) << "the flag outlives the colour flip";
  Leaf::destroyed = 0;
}

// MakeChain(6000) is rooted and each step stops after 2500 scans, so the three steps reach 2500,
// 5000 and then all 6000.
TEST_F(CollectorTest, MarkingScansAtMost2500ObjectsPerStep) {
  AddRoot(MakeChain(6000));
  gc_collect();
  EXPECT_EQ(gc_marked_objs, 2500);
  gc_collect();
  EXPECT_EQ(gc_marked_objs, 5000);
  gc_collect();
  EXPECT_EQ(gc_marked_objs, 6000);
  EXPECT_EQ(ListLength(gc_queued_list), 0);
  EXPECT_EQ(ListLength(gc_marked_list), 6000);
}

// Three blobs stay below the 4 MiB threshold. Marking finishes, but no step sweeps, however many
// run.
TEST_F(CollectorTest, BelowFourMiBNothingIsSweptUntilASweepIsForced) {
  AddRoot(gc_new<Node>());
  MakeGarbageBlobs(3);
  for (int i = 0; i < 20; ++i) gc_collect();
  EXPECT_EQ(ListLength(gc_unmarked_list), 3);
  EXPECT_EQ(gc_free_bytes, 0);
  EXPECT_EQ(Blob::destroyed, 0);

  // Only a forced sweep reclaims the blobs, and it destroys them at once rather than queuing them
  // for later allocations.
  ForceCollect();
  EXPECT_EQ(Blob::destroyed, 3);
  EXPECT_EQ(gc_free_bytes, 0);
  EXPECT_EQ(ListLength(gc_free_list), 0);
  // gc_force_sweep is back to zero once the forced sweep has run.
  EXPECT_EQ(gc_force_sweep, 0);
  EXPECT_EQ(Node::destroyed, 0);
}

// Five blobs push the allocated bytes past 4 MiB. The sweep then waits only for the queue to
// empty, which takes three steps for 6000 chained nodes.
TEST_F(CollectorTest, AboveFourMiBTheStepThatEmptiesTheQueueSweeps) {
  AddRoot(MakeChain(6000));
  MakeGarbageBlobs(5);
  int markbit = gc_markbit;
  gc_collect();
  gc_collect();
  EXPECT_EQ(gc_markbit, markbit) << "marking unfinished: no sweep yet";
  EXPECT_EQ(gc_free_bytes, 0);
  gc_collect();
  EXPECT_NE(gc_markbit, markbit);
  // The swept blobs move to the free list as pending bytes and leave gc_alloced_bytes; their
  // destructors have not run yet.
  EXPECT_EQ(gc_free_bytes, 5 * kBlobBytes);
  EXPECT_EQ(gc_alloced_bytes, 6000 * kNodeBytes);
  EXPECT_EQ(Blob::destroyed, 0) << "destruction waits for allocations";
  // The survivors are either white, or grey again as roots enqueued for the next cycle.
  EXPECT_EQ(ListLength(gc_unmarked_list) + ListLength(gc_queued_list), 6000);
}

// Past 64 MiB a single step ignores the 2500-object limit, finishes marking and sweeps.
TEST_F(CollectorTest, BeyondSixtyFourMiBOneStepMarksEverythingAndSweeps) {
  AddRoot(MakeChain(6000));
  MakeGarbageBlobs(65);
  int markbit = gc_markbit;
  gc_collect();
  EXPECT_NE(gc_markbit, markbit);
  EXPECT_EQ(gc_free_bytes, 65 * kBlobBytes);
  EXPECT_EQ(gc_alloced_bytes, 6000 * kNodeBytes);
  EXPECT_EQ(Node::destroyed, 0);
  EXPECT_EQ(ListLength(gc_free_list), 65);
}

// Each allocation destroys pending garbage until the bytes it asked for are covered. A small Node
// takes one blob, and a request of kBlobBytes + 8 needs two, taking the pending count from 4 blobs
// to 2.
TEST_F(CollectorTest, AllocationsDestroyAboutAsMuchGarbageAsTheyRequest) {
  AddRoot(gc_new<Node>());
  MakeGarbageBlobs(5);
  ASSERT_TRUE(CollectUntilSweep(3));
  ASSERT_EQ(gc_free_bytes, 5 * kBlobBytes);

  gc_new<Node>();  // needs a few bytes: the first pending blob goes
  EXPECT_EQ(Blob::destroyed, 1);
  EXPECT_EQ(gc_free_bytes, 4 * kBlobBytes);
  // A raw block built with placement new gives an allocation of any size.
  new (gc_malloc(kBlobBytes + 8)) Object;  // needs more than one blob: two go
  EXPECT_EQ(Blob::destroyed, 3);
  EXPECT_EQ(gc_free_bytes, 2 * kBlobBytes);
}

// Asking for more than is pending destroys every pending object, then stops quietly once
// gc_free_bytes reaches zero.
TEST_F(CollectorTest, FlushingMoreThanIsPendingDestroysEverythingAndStopsAtZero) {
  AddRoot(gc_new<Node>());
  MakeGarbageBlobs(5);
  ASSERT_TRUE(CollectUntilSweep(3));

  testing::internal::CaptureStdout();
  gc_flush_free(gc_free_bytes + 1000);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "no exhausted-list message";
  EXPECT_EQ(Blob::destroyed, 5);
  EXPECT_EQ(gc_free_bytes, 0);
  EXPECT_EQ(ListLength(gc_free_list), 0);
}

// Here gc_free_bytes claims 64 bytes while the free list is empty. The flush reports this on
// standard error with the count, then zeroes the counter so allocation can go on.
TEST_F(CollectorTest, AFreeListThatRunsOutWhileBytesAreClaimedIsReportedAndReset) {
  gc_free_bytes = 64;
  testing::internal::CaptureStderr();
  gc_flush_free(64);
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out.rfind("ERROR:p=", 0), 0u) << out;
  EXPECT_NE(out.find("gc_free_bytes=64\n"), std::string::npos) << out;
  EXPECT_EQ(gc_free_bytes, 0);
  EXPECT_NE(gc_new<Node>(), nullptr);
}

// A 4000-node chain outlasts one 2500-object step, so both roots are black while marking is still
// under way.
TEST_F(CollectorTest, AnObjectStoredIntoAnAlreadyScannedObjectSurvives) {
  Node* guarded = gc_new<Node>();
  Node* unguarded = gc_new<Node>();
  AddRoot(guarded);
  AddRoot(unguarded);
  AddRoot(MakeChain(4000));  // keeps the marking phase going
  gc_collect();
  ASSERT_TRUE(InList(gc_marked_list, guarded));
  ASSERT_TRUE(InList(gc_marked_list, unguarded));
  ASSERT_GT(ListLength(gc_queued_list), 0);

  Node* kept = gc_new<Node>();
  // The barrier greys kept, so it survives even though guarded has already been scanned.
  gc_assign(guarded->f_next, kept);
  // The raw store leaves a white node that only a black object refers to, so the sweep destroys
  // it.
  unguarded->f_next = gc_new<Node>();  // a store that skips the barrier, for contrast
  ForceCollect();
  EXPECT_EQ(Node::destroyed, 1) << "only the object stored without the barrier is lost";
  EXPECT_TRUE(InList(gc_unmarked_list, kept));
  // The destroyed node is cleared through the barrier so that later scans of unguarded do not
  // follow it.
  gc_assign(unguarded->f_next, nullptr);

  ForceCollect();
  ForceCollect();
  EXPECT_EQ(Node::destroyed, 1);
  EXPECT_EQ(guarded->f_next, kept);
}

// Every new object here is stored through the barrier at once, so nothing is ever
// white when a sweep is due; the cycle must end all the same, or nothing that was
// once marked would ever be reclaimed.
TEST_F(CollectorTest, ACycleEndsEvenWhenNothingIsWhiteSoReplacedObjectsAreReclaimed) {
  Node* root = gc_new<Node>();
  AddRoot(root);
  for (int i = 0; i < 10; ++i) {
    // The previous child turned white at the last flip. Once it is replaced it is the only white
    // object, and the new child is grey already.
    gc_assign(root->f_next, gc_new<Node>());  // the previous child becomes garbage
    ASSERT_EQ(ListLength(gc_unmarked_list), i == 0 ? 0 : 1);
    int markbit = gc_markbit;
    int marks = root_marks;
    ForceCollect();
    EXPECT_NE(gc_markbit, markbit);
    EXPECT_EQ(root_marks, marks + 1);
  }
  // Nine replaced children are destroyed; the root and the last child remain.
  EXPECT_EQ(Node::destroyed, 9);
  EXPECT_EQ(gc_alloced_bytes, 2 * kNodeBytes);
}

// Every blob stored here is large, so threshold sweeps run on their own, with no forced
// collection.
TEST_F(CollectorTest, ReplacedObjectsAreReclaimedByThresholdSweepsToo) {
  struct BlobHolder : Object {
    Blob* f_blob = nullptr;
    void mark() override { gc_enqueue(f_blob); }
  };
  BlobHolder* root = gc_new<BlobHolder>();
  AddRoot(root);
  for (int i = 0; i < 40; ++i) {
    gc_assign(root->f_blob, gc_new<Blob>());
    gc_collect();
  }
  // At least 30 of the 40 replaced blobs must be destroyed, and live plus pending bytes stay under
  // 12 blobs.
  EXPECT_GE(Blob::destroyed, 30);
  EXPECT_LT(gc_alloced_bytes + gc_free_bytes, 12 * kBlobBytes);
}

// Requests are rounded up to multiples of 8 between 32 and 56, and each class keeps its own freed
// blocks.
TEST_F(CollectorTest, SmallBlocksAreReusedPerSizeClass) {
  // Requested size -> size class it lands in.
  const int cases[][2] = {{32, 32}, {33, 40}, {40, 40}, {48, 48}, {50, 56}, {56, 56}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    Object* first = new (gc_malloc(c[0])) Object;
    EXPECT_EQ(first->flags & ~7, c[1]);
    // Nothing refers to first, so the forced sweep returns its block to its size class.
    ForceCollect();
    // A request from another class, 32 when the case is 56, must not take that block.
    Object* other_size = new (gc_malloc(c[1] == 56 ? 32 : c[1] + 8)) Object;
    EXPECT_NE(other_size, first) << "a block stays in its own size class";
    Object* second = new (gc_malloc(c[0])) Object;
    EXPECT_EQ(second, first);
    // The reused block gets fresh flags: its class size plus the current gc_markbit, which makes
    // it white.
    EXPECT_EQ(second->flags, c[1] | gc_markbit);
    EXPECT_TRUE(InList(gc_unmarked_list, second));
    ForceCollect();
  }
}

// gc_init1 is called while objects already sit in the lists, and they must stay where they are.
TEST_F(CollectorTest, StartingTheCollectorAgainKeepsTheObjectsItHolds) {
  Node* root = gc_new<Node>();
  AddRoot(root);
  Node* white = gc_new<Node>();
  gc_init1();
  EXPECT_TRUE(InList(gc_queued_list, root));
  EXPECT_TRUE(InList(gc_unmarked_list, white));
  gc_assign(root->f_next, white);  // unlinking it must not cut into another list
  // The root and the white node now both wait in the queue.
  EXPECT_EQ(ListLength(gc_queued_list), 2);
  EXPECT_EQ(ListLength(gc_unmarked_list), 0);
}

// A constructor that allocates, then fails.
struct Throwing : Object {
  // Holds the address of the half-built object, so the test can see where its block goes after the
  // throw.
  static Throwing* last;
  Node* f_part;
  Throwing() {
    last = this;
    // The part is allocated before the throw, so it remains an ordinary white object.
    f_part = gc_new<Node>();
    throw std::runtime_error("constructor failed");
  }
};
Throwing* Throwing::last;

TEST_F(CollectorTest, AnObjectWhoseConstructorThrowsIsUnlinkedAndItsBlockReturned) {
  Node* before = gc_new<Node>();
  AddRoot(before);
  EXPECT_THROW(gc_new<Throwing>(), std::runtime_error);
  EXPECT_FALSE(InList(gc_unmarked_list, Throwing::last));
  EXPECT_FALSE(InList(gc_queued_list, Throwing::last));
  EXPECT_EQ(ListLength(gc_unmarked_list), 1);  // the part it made
  // Only before and the part are counted; the failed object's bytes were given back.
  EXPECT_EQ(gc_alloced_bytes, 2 * kNodeBytes);

  Node* after = gc_new<Node>();
  EXPECT_EQ(gc_alloced_bytes, 3 * kNodeBytes);
  static_assert(sizeof(Throwing) == sizeof(Node), "same size class");
  // The next allocation of the same size gets exactly the block of the failed object.
  EXPECT_EQ(static_cast<void*>(after), static_cast<void*>(Throwing::last))
      << "the block went back to its size class";

  ForceCollect();
  // The part and after are unrooted and die; before survives as a root.
  EXPECT_EQ(Node::destroyed, 2);
  EXPECT_EQ(gc_alloced_bytes, kNodeBytes);
  EXPECT_TRUE(InList(gc_unmarked_list, before) || InList(gc_queued_list, before));
}

}  // namespace
