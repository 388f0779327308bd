// The collector's shortcuts end in the same state as the long way round: an allocation
// that destroys a pending object takes its block only when the size class matches, and
// a marking step leaves the marked list in scan order, array elements included.
#include <gtest/gtest.h>

#include <vector>

#include "collector_fixture.h"
#include "runtime/array.h"
#include "runtime/gc.h"

namespace {

std::vector<gc_object*> Elements(const gc_object& list) {
  std::vector<gc_object*> out;
  for (gc_object* p = list.next; p != &list; p = p->next) out.push_back(p);
  return out;
}

// One small garbage object pending at the head of the free list, with blobs behind it
// (they made the sweep due), and no forced flush.
gc_object* MakePendingGarbage(int bytes) {
  gc_object* garbage = new (gc_malloc(bytes)) Node;
  for (int i = 0; i < 5; ++i) gc_new<Blob>();
  return garbage;
}

TEST_F(CollectorTest, AnAllocationTakesTheBlockItDestroyedOnlyWhenTheSizeClassMatches) {
  struct Case {
    int garbage_bytes, request_bytes;
    int blobs_destroyed;  // a smaller garbage object does not pay for the request alone
    bool same_block;
  };
  const Case cases[] = {{kNodeBytes, kNodeBytes, 0, true},
                        {kNodeBytes + 8, kNodeBytes + 1, 0, true},  // rounds up into its class
                        {kNodeBytes + 8, kNodeBytes, 0, false},
                        {kNodeBytes, kNodeBytes + 8, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.garbage_bytes << " -> " << c.request_bytes);
    gc_object* garbage = MakePendingGarbage(c.garbage_bytes);
    ASSERT_TRUE(CollectUntilSweep(3));
    ASSERT_EQ(gc_free_list.next, garbage);
    int pending = gc_free_bytes;
    Node::destroyed = 0;
    Blob::destroyed = 0;

    Object* obj = new (gc_malloc(c.request_bytes)) Object;
    EXPECT_EQ(Node::destroyed, 1);
    EXPECT_EQ(Blob::destroyed, c.blobs_destroyed);
    EXPECT_EQ(gc_free_bytes, pending - c.garbage_bytes - c.blobs_destroyed * kBlobBytes);
    EXPECT_EQ(ListLength(gc_free_list), 5 - c.blobs_destroyed);
    EXPECT_EQ(obj == garbage, c.same_block);
    EXPECT_EQ(obj->flags, ((c.request_bytes + 7) & ~7) | gc_markbit);
    EXPECT_EQ(gc_unmarked_list.prev, obj);
    if (!c.same_block) {
      // The destroyed block waits in its own class for a request of its size.
      Object* later = new (gc_malloc(c.garbage_bytes)) Object;
      EXPECT_EQ(later, garbage);
    }
    ForceCollect();
    ForceCollect();
  }
}

TEST_F(CollectorTest, AStepStoppedByTheLimitLeavesScannedAndQueuedObjectsInOrder) {
  std::vector<gc_object*> roots;
  for (int i = 0; i < 3000; ++i) {
    roots.push_back(gc_new<Node>());
    AddRoot(roots.back());
  }
  gc_collect();
  std::vector<gc_object*> marked(roots.begin(), roots.begin() + 2500);
  std::vector<gc_object*> queued(roots.begin() + 2500, roots.end());
  EXPECT_EQ(Elements(gc_marked_list), marked);
  EXPECT_EQ(Elements(gc_queued_list), queued);
  EXPECT_EQ(ListLength(gc_marked_list), 2500);  // back links agree
  EXPECT_EQ(ListLength(gc_queued_list), 500);
  EXPECT_EQ(gc_marked_bytes, 2500 * kNodeBytes);

  gc_collect();
  EXPECT_EQ(Elements(gc_marked_list), roots);
  EXPECT_EQ(ListLength(gc_queued_list), 0);
}

// An array marks its elements at once, appending them to the marked list while the
// step is still scanning the queue: they must follow the array, not jump ahead of the
// objects scanned before it.
TEST_F(CollectorTest, ArrayElementsFollowTheirArrayOnTheMarkedList) {
  Node* first = gc_new<Node>();
  Node* child = gc_new<Node>();
  first->f_next = child;  // white holder: no barrier needed yet
  Array<Node*> array(2);
  Node* element0 = gc_new<Node>();
  Node* element1 = gc_new<Node>();
  array.Data()[0] = element0;  // stored white, so the array's mark() moves them
  array.Data()[1] = element1;
  Node* last = gc_new<Node>();
  AddRoot(first);
  AddRoot(array.GetRep());
  AddRoot(last);

  gc_collect();
  std::vector<gc_object*> expected = {first, array.GetRep(), element0, element1, last, child};
  EXPECT_EQ(Elements(gc_marked_list), expected);
  EXPECT_EQ(ListLength(gc_marked_list), 6);
  EXPECT_EQ(ListLength(gc_queued_list), 0);
  EXPECT_EQ(gc_marked_objs, 6);

  ForceCollect();
  EXPECT_EQ(Node::destroyed, 0);
}

}  // namespace
