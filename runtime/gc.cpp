// The collector: allocation with per-size caches, bounded incremental marking,
// splice sweeping and deferred destruction through the free list.
#include "runtime/gc.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <new>

#include "runtime/errors.h"
#include "runtime/string.h"

int gc_markbit = 1;
gc_object gc_unmarked_list, gc_queued_list, gc_marked_list, gc_free_list;
int gc_alloced_bytes, gc_max_alloced_bytes, gc_marked_bytes, gc_marked_objs, gc_free_bytes;
int gc_force_sweep;
gc_object* gc_cache[8];

namespace {

constexpr int kMarkObjectsPerStep = 2500;
constexpr int kSweepThreshold = 4 * 1024 * 1024;
constexpr int kFullCollectThreshold = 64 * 1024 * 1024;

int last_alloced;
void (*root_marker)();
// The objects at the head of gc_queued_list up to this one were scanned in the current
// step and belong on gc_marked_list; null when none. Moving them there as one splice
// instead of one by one spares two list updates per scanned object.
gc_object* scanned_last;

bool list_empty(const gc_object& list) { return list.next == &list; }

void make_empty(gc_object& list) {
  list.next = list.prev = &list;
  list.flags = 3;
}

// Moves every element of src to the tail of dst, leaving src empty.
void splice_to_tail(gc_object& src, gc_object& dst) {
  if (list_empty(src)) return;
  gc_object* first = src.next;
  gc_object* last = src.prev;
  first->prev = dst.prev;
  dst.prev->next = first;
  last->next = &dst;
  dst.prev = last;
  make_empty(src);
}

// Moves the scanned objects to the tail of gc_marked_list, in the order they were scanned.
void move_scanned_to_marked() {
  gc_object* last = scanned_last;
  if (!last) return;
  scanned_last = nullptr;
  gc_object* first = gc_queued_list.next;
  gc_object* rest = last->next;
  gc_queued_list.next = rest;
  rest->prev = &gc_queued_list;
  first->prev = gc_marked_list.prev;
  gc_marked_list.prev->next = first;
  last->next = &gc_marked_list;
  gc_marked_list.prev = last;
}

}  // namespace

String Object::debug() { return String("+Object\n"); }

// Reached after a constructor threw and the object's bases were destroyed: the block is
// made a bare gc_object again (its header bytes untouched) before gc_free reads them.
void gc_object::operator delete(void* p) { gc_free(::new (p) gc_object); }

void gc_set_root_marker(void (*marker)()) { root_marker = marker; }

// A cached block stays a bare gc_object (never a half-destroyed one), linked through next.
void gc_release_block(gc_object* block, int size) {
  if (size <= gc_largest_cached_size) {
    gc_object* cached = ::new (static_cast<void*>(block)) gc_object;
    cached->next = gc_cache[size / 8];
    gc_cache[size / 8] = cached;
    // Until gc_pop_cached hands it out again, any touch of the block is a use after
    // destruction, and AddressSanitizer builds report it. The link to the next cached
    // block stays readable: LeakSanitizer does not look for pointers in poisoned memory.
    char* start = reinterpret_cast<char*>(cached);
    char* link = reinterpret_cast<char*>(&cached->next);
    char* after = link + sizeof cached->next;
    ASAN_POISON_MEMORY_REGION(start, link - start);
    ASAN_POISON_MEMORY_REGION(after, start + size - after);
  } else {
    std::free(block);
  }
}

gc_object* gc_system_block(int size) {
  void* block = std::malloc(size);
  // Writing a header through null would crash somewhere far from the cause.
  if (!block) fail("Out of memory");
  // A bare gc_object until the class constructor runs over it: a block whose
  // constructor never ran still destroys cleanly, and its header is a real object's.
  return ::new (block) gc_object;
}

// Releases an object whose constructor failed. It was linked into a list and counted as
// allocated by gc_malloc, so it is unlinked and uncounted here; releasing the block while
// it stayed linked would leave a dangling list entry.
__attribute__((noinline)) void gc_free(gc_object* obj) {
  int size = obj->flags & ~7;
  gc_unlink(obj);
  gc_alloced_bytes -= size;
  gc_release_block(obj, size);
}

void gc_flush_free(int size) {
  int target = gc_free_bytes - size;
  if (target < 0) target = 0;
  while (gc_free_bytes > target) {
    gc_object* obj = gc_free_list.next;
    if (!obj || obj == &gc_free_list) {
      std::fprintf(stderr, "ERROR:p=%p gc_free_bytes=%i\n", static_cast<void*>(obj), gc_free_bytes);
      gc_free_bytes = 0;
      return;
    }
    gc_unlink_first_free(obj);
    int bytes = obj->flags & ~7;
    // Uncounted before the destructor runs: a destructor that allocates flushes again,
    // and must not find bytes claimed for an object no longer on the list.
    gc_free_bytes -= bytes;
    obj->~gc_object();
    gc_release_block(obj, bytes);
  }
}

void gc_mark(gc_object* obj) {
  if ((obj->flags & 3) != gc_markbit) return;
  // Objects scanned before this one in the current step go ahead of it.
  move_scanned_to_marked();
  obj->flags ^= 1;
  gc_unlink(obj);
  gc_mark_leaf(obj);
  if (!(obj->flags & gc_leaf_flag)) obj->mark();
}

void gc_mark() {
  if (root_marker) root_marker();
}

// Links only sentinels not linked yet. Emptying a list that already holds objects would
// orphan them, and unlinking an orphan later (when it is enqueued) would cut live
// objects out of the lists; so a second call, after start-up or in a test, keeps them.
void gc_init1() {
  for (gc_object* list : {&gc_unmarked_list, &gc_queued_list, &gc_marked_list, &gc_free_list}) {
    if (!list->next) make_empty(*list);
  }
}

void gc_init2() { gc_mark(); }

void gc_collect() {
  int allocated_since_sweep = gc_alloced_bytes - last_alloced;
  int limit;
  bool sweep;
  if (!gc_force_sweep && allocated_since_sweep <= kFullCollectThreshold) {
    limit = gc_marked_objs + kMarkObjectsPerStep;
    sweep = false;
  } else {
    limit = 2147483647;
    sweep = true;
  }

  // Scans the queue in order. Each object stays in place while it is scanned and moves
  // to gc_marked_list with the others at the end (or earlier, when gc_mark appends to
  // that list), so the lists end as if each had moved before its mark() ran.
  while (gc_marked_objs < limit) {
    gc_object* obj = scanned_last ? scanned_last->next : gc_queued_list.next;
    if (obj == &gc_queued_list) break;
    scanned_last = obj;
    // The walk chases next pointers through objects that have mostly left the first-level
    // cache since they were queued. Neighbours in the queue were mostly allocated one
    // after the other, from blocks recycled in free-list order, so they usually lie close
    // together at rising addresses: asking for a line a little ahead hides most of the
    // wait, and costs one instruction where the guess is wrong.
    __builtin_prefetch(reinterpret_cast<char*>(obj) + 256);
    gc_marked_bytes += obj->flags & ~7;
    gc_marked_objs += 1;
    obj->mark();
  }
  move_scanned_to_marked();
  if (list_empty(gc_queued_list) && allocated_since_sweep > kSweepThreshold) sweep = true;

  // The cycle ends even when nothing is white. Skipping it then would leave every marked
  // object black for good: a program that stores each new object through the barrier
  // never has a white object at this point, and would never reclaim anything again.
  if (sweep) {
    splice_to_tail(gc_unmarked_list, gc_free_list);
    splice_to_tail(gc_marked_list, gc_unmarked_list);
    gc_free_bytes += gc_alloced_bytes - gc_marked_bytes;
    gc_alloced_bytes = gc_marked_bytes;
    gc_marked_bytes = 0;
    gc_marked_objs = 0;
    gc_markbit ^= 1;
    gc_mark();
    last_alloced = gc_alloced_bytes;
  }

  if (gc_force_sweep) {
    gc_flush_free(gc_free_bytes);
    gc_force_sweep = 0;
  }
}

namespace {
// The sentinels must be usable (self-linked) before any static initialiser allocates.
struct SentinelInit {
  SentinelInit() { gc_init1(); }
} sentinel_init;
}  // namespace
