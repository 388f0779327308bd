// The collector fixture: resets the global collector between tests by collecting
// everything, and gives each test a root list of its own.
#include "collector_fixture.h"

int Node::destroyed;
int Blob::destroyed;
int CollectorTest::root_marks;

std::vector<gc_object*>& CollectorTest::Roots() {
  static std::vector<gc_object*> roots;
  return roots;
}

void CollectorTest::MarkRoots() {
  ++root_marks;
  for (gc_object* root : Roots()) gc_enqueue(root);
}

void CollectorTest::AddRoot(gc_object* obj) {
  Roots().push_back(obj);
  gc_enqueue(obj);
}

// Two full collections with no roots: the first finishes any marking a previous test
// left and turns its survivors white, the second destroys them.
void CollectorTest::Drain() {
  Roots().clear();
  gc_set_root_marker(&MarkRoots);
  ForceCollect();
  ForceCollect();
}

void CollectorTest::SetUp() {
  Drain();
  ASSERT_EQ(ListLength(gc_unmarked_list), 0);
  ASSERT_EQ(ListLength(gc_queued_list), 0);
  ASSERT_EQ(ListLength(gc_marked_list), 0);
  ASSERT_EQ(ListLength(gc_free_list), 0);
  ASSERT_EQ(gc_alloced_bytes, 0);
  ASSERT_EQ(gc_free_bytes, 0);
  ASSERT_EQ(gc_marked_bytes, 0);
  ASSERT_EQ(gc_marked_objs, 0);
  Node::destroyed = 0;
  Blob::destroyed = 0;
  root_marks = 0;
}

void CollectorTest::TearDown() { Drain(); }

Node* CollectorTest::MakeChain(int n) {
  Node* head = gc_new<Node>();
  Node* tail = head;
  for (int i = 1; i < n; ++i) {
    Node* node = gc_new<Node>();
    gc_assign(tail->f_next, node);
    tail = node;
  }
  return head;
}

void CollectorTest::MakeGarbageBlobs(int n) {
  for (int i = 0; i < n; ++i) gc_new<Blob>();
}

void CollectorTest::ForceCollect() {
  gc_force_sweep = 1;
  gc_collect();
}

bool CollectorTest::CollectUntilSweep(int max_steps) {
  int markbit = gc_markbit;
  for (int i = 0; i < max_steps; ++i) {
    gc_collect();
    if (gc_markbit != markbit) return true;
  }
  return false;
}

bool InList(const gc_object& list, const gc_object* obj) {
  for (const gc_object* p = list.next; p != &list; p = p->next) {
    if (p == obj) return true;
  }
  return false;
}

int ListLength(const gc_object& list) {
  int forward = 0;
  for (const gc_object* p = list.next; p != &list; p = p->next) {
    EXPECT_EQ(p->next->prev, p) << "broken back link";
    ++forward;
  }
  int backward = 0;
  for (const gc_object* p = list.prev; p != &list; p = p->prev) ++backward;
  EXPECT_EQ(forward, backward);
  return forward;
}
