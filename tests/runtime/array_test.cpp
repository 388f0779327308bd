// Arrays: the permanent shared empty representations, string elements, cleared
// elements on reused blocks, and object elements kept alive through the array.
#include <gtest/gtest.h>

#include "collector_fixture.h"
#include "runtime/array.h"
#include "runtime/string.h"

namespace {

// mark() hands both arrays on through Enqueue, so whatever they hold is reached from a rooted
// holder.
struct ArrayHolder : Object {
  Array<Node*> f_nodes;
  Array<String> f_names;
  void mark() override {
    f_nodes.Enqueue();
    f_names.Enqueue();
  }
};

using ArrayTest = CollectorTest;

TEST_F(ArrayTest, EmptyArraysShareOnePermanentRepresentationPerKind) {
  Array<int>::Rep* empty = Array<int>(0).GetRep();
  EXPECT_EQ(Array<int>(0).GetRep(), empty);
  EXPECT_EQ(Array<int>().GetRep(), Array<int>().GetRep());
  // Both shared reps keep flags at 3 and next at nullptr through gc_mark and gc_enqueue, and the
  // marked and queued lists stay empty, so the collector never links them and the forced
  // collection leaves them in place.
  for (Array<int>::Rep* rep : {empty, Array<int>().GetRep()}) {
    EXPECT_EQ(rep->length, 0);
    EXPECT_EQ(rep->flags, 3);
    EXPECT_EQ(rep->next, nullptr) << "in no list";
    gc_mark(rep);
    gc_enqueue(rep);
    EXPECT_EQ(rep->flags, 3);
    EXPECT_EQ(rep->next, nullptr);
  }
  EXPECT_EQ(ListLength(gc_marked_list), 0);
  EXPECT_EQ(ListLength(gc_queued_list), 0);
  ForceCollect();
  EXPECT_EQ(empty->flags, 3);
  EXPECT_EQ(Array<String>(0).Length(), 0);
}

TEST_F(ArrayTest, ElementsStartClearedEvenOnAReusedBlock) {
  // used is not a root, so the forced collection frees its block and the next four-element array
  // gets it back; the -1 values must not show through.
  Array<int> used(4);
  for (int i = 0; i < 4; ++i) used[i] = -1;
  int* block = used.Data();
  ForceCollect();  // the block goes back to its size class
  Array<int> fresh(4);
  // ASSERT, because the zero check proves nothing about reuse when another block was handed out.
  ASSERT_EQ(fresh.Data(), block) << "expected the recycled block";
  for (int i = 0; i < 4; ++i) EXPECT_EQ(fresh[i], 0);
}

TEST_F(ArrayTest, StringArraysHoldEmptyStringsAndReleaseTheirElements) {
  ArrayHolder* holder = gc_new<ArrayHolder>();
  AddRoot(holder);
  holder->f_names = Array<String>(3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(holder->f_names[i].Length(), 0);
    EXPECT_TRUE(holder->f_names[i].SharesRep(String()));
  }
  String kept = String("na") + String("me");
  holder->f_names[1] = kept;
  // Replacing the array leaves the three-element one reachable from nothing.
  holder->f_names = Array<String>();
  ForceCollect();  // destroys the three-element array

  EXPECT_EQ(kept, String("name")) << "the element's text outlives the array";
  EXPECT_EQ(String().Length(), 0);
  EXPECT_EQ(Array<String>(2)[0].Length(), 0);
}

TEST_F(ArrayTest, ObjectsReachableOnlyThroughAnArraySurviveSweeps) {
  ArrayHolder* holder = gc_new<ArrayHolder>();
  AddRoot(holder);
  holder->f_nodes = Array<Node*>(3);
  Node* element = gc_new<Node>();
  holder->f_nodes[1] = element;
  gc_assign(element->f_next, gc_new<Node>());
  Node* dropped = gc_new<Node>();
  holder->f_nodes[2] = dropped;

  ForceCollect();
  EXPECT_EQ(Node::destroyed, 0);
  // Clearing the slot leaves dropped unreachable; the two forced collections then destroy it and
  // nothing else.
  holder->f_nodes[2] = nullptr;
  ForceCollect();
  ForceCollect();
  EXPECT_EQ(Node::destroyed, 1) << "only the node taken out of the array goes";
  EXPECT_EQ(holder->f_nodes[1], element);
  EXPECT_TRUE(InList(gc_unmarked_list, element) || InList(gc_marked_list, element));
}

TEST_F(ArrayTest, AnObjectStoredIntoAnAlreadyScannedArraySurvives) {
  ArrayHolder* holder = gc_new<ArrayHolder>();
  AddRoot(holder);
  holder->f_nodes = Array<Node*>(2);
  // A rooted 4000-node chain keeps the single gc_collect from finishing marking, so the array rep
  // is already scanned when the stores below happen.
  AddRoot(MakeChain(4000));  // keeps the marking phase going
  gc_collect();
  ASSERT_TRUE(InList(gc_marked_list, holder->f_nodes.GetRep()));

  holder->f_nodes[0] = gc_new<Node>();
  holder->f_nodes[1] = holder->f_nodes[0];  // element to element goes through the barrier too
  ForceCollect();
  EXPECT_EQ(Node::destroyed, 0);
  // The stored node survived the sweep and is back on the unmarked list.
  EXPECT_TRUE(InList(gc_unmarked_list, holder->f_nodes[0]));
}

}  // namespace
