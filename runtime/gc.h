// Collected objects and the incremental tri-colour collector.
// Objects are allocated with gc_malloc (through gc_new), never freed by the program,
// and reclaimed at the host's safe points by gc_collect. Every store of an object
// reference into a field, array element or global goes through gc_assign.
#pragma once
#include <sanitizer/asan_interface.h>  // no-op poisoning macros outside ASan builds
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

struct String;

struct gc_object {
  gc_object* next;
  gc_object* prev;
  // Allocation size in bytes | colour bit 0 | gc_leaf_flag; value 3 = permanent, never
  // collected.
  int flags;

  // Deliberately empty: gc_malloc fills the header before the constructor runs.
  gc_object() {}
  gc_object(const gc_object&) = delete;
  gc_object& operator=(const gc_object&) = delete;
  virtual ~gc_object() {}
  virtual void mark() {}

  static void* operator new(std::size_t size);
  static void* operator new(std::size_t, void* place) { return place; }
  static void operator delete(void*, void*) {}
  // Reached only when a constructor throws: the half-built object is released at once.
  static void operator delete(void* p);
};

struct Object : gc_object {
  virtual bool Equals(Object* other) { return this == other; }
  virtual long Compare(Object* other) { return (long)((char*)this - (char*)other); }
  virtual String debug();
};

// The type of exceptions application code throws.
struct ThrowableObject : Object {};

// Collector state. Public so tests and tools can observe it; only the collector writes
// it, except gc_force_sweep, which the device layer sets after loading a large resource.
extern int gc_markbit;
extern gc_object gc_unmarked_list, gc_queued_list, gc_marked_list, gc_free_list;
extern int gc_alloced_bytes, gc_max_alloced_bytes, gc_marked_bytes, gc_marked_objs, gc_free_bytes;
extern int gc_force_sweep;
// Free blocks of 8..56 bytes, one stack per size/8, linked through next. Each block is a
// bare gc_object, so its header stays a real object's while it waits.
extern gc_object* gc_cache[8];

constexpr int gc_largest_cached_size = 56;

// Bit 2 of flags: the object holds no collected references (its class keeps the empty
// mark() of gc_object), so scanning it would do nothing. Such an object goes black as
// soon as it is reached instead of waiting in the queue for an empty scan. Sizes are
// multiples of 8, so the bit never hides part of one.
constexpr int gc_leaf_flag = 4;
template <class T>
constexpr bool gc_is_leaf = std::is_same_v<decltype(&T::mark), void (gc_object::*)()>;

// Returns a block with its header filled in: white, at the tail of gc_unmarked_list.
// flag_bits (gc_leaf_flag or 0) joins the size and colour in flags.
inline void* gc_malloc(int size, int flag_bits = 0);
// Releases an object whose constructor failed: unlinked from its list and uncounted.
void gc_free(gc_object* obj);
// Destroys pending garbage until at least size bytes were released or none is left.
void gc_flush_free(int size);
void gc_mark(gc_object* obj);
void gc_mark();  // enqueue the roots
void gc_collect();  // one incremental step; only at the host's safe points
void gc_init1();    // links the four list sentinels empty (once; later calls keep them)
void gc_init2();    // enqueues the roots

// The layer that owns the six roots registers a function that enqueues them in order.
void gc_set_root_marker(void (*marker)());

inline void gc_unlink(gc_object* obj) {
  obj->next->prev = obj->prev;
  obj->prev->next = obj->next;
}

inline void gc_append(gc_object* list, gc_object* obj) {
  obj->next = list;
  obj->prev = list->prev;
  list->prev->next = obj;
  list->prev = obj;
}

// Unlinks the first object of gc_free_list. Its prev is always the sentinel, so the
// sentinel is updated directly: a store through first->prev would keep the next
// allocation's read of gc_free_list.next waiting until that store's address was known.
inline void gc_unlink_first_free(gc_object* first) {
  gc_object* rest = first->next;
  // The next allocation destroys rest: its header is asked for now, not when the
  // store below leaves the core.
  __builtin_prefetch(rest, 1);
  gc_free_list.next = rest;
  rest->prev = &gc_free_list;
}

// Allocation. Every collected object comes through here, so the common path is inline:
// with the size known at compile time it folds to a few loads and stores around the one
// destructor call that pays for the block. Anything unusual goes out of line.
// gc_malloc(size) itself is defined below.

// A block holds at least the header (32 bytes on a 64-bit machine), in steps of 8.
constexpr int gc_block_size(int size) {
  return ((size < static_cast<int>(sizeof(gc_object)) ? static_cast<int>(sizeof(gc_object)) : size) + 7) & ~7;
}

// A new block from the system allocator, a bare gc_object; fails the program when none.
gc_object* gc_system_block(int size);
// Gives a destroyed object's block to its cache stack, or back to the system allocator.
void gc_release_block(gc_object* block, int size);

// Cached blocks are poisoned for AddressSanitizer while they wait (gc_release_block):
// a use of a destroyed object is reported, not silently read from a recycled block.
inline gc_object* gc_pop_cached(int size) {
  gc_object*& top = gc_cache[size / 8];
  gc_object* block = top;
  if (block) {
    ASAN_UNPOISON_MEMORY_REGION(block, size);
    top = block->next;
  }
  return block;
}

// gc_flush_free(size) for a request about to be served. Usually the first pending
// object alone pays for it (its size covers the request, or it holds every pending
// byte); its block is then handed straight back when it is of the requested size class,
// which is what pushing it on its cache stack and popping it again would give.
// Returns that block, or null when the caller must take one.
inline gc_object* gc_flush_for(int size) {
  if (gc_free_bytes <= 0) return nullptr;
  gc_object* first = gc_free_list.next;
  int bytes = first->flags & ~7;  // 0 for the sentinel: an empty list goes the long way
  if (bytes < size && bytes < gc_free_bytes) {
    gc_flush_free(size);
    return nullptr;
  }
  gc_unlink_first_free(first);
  // Uncounted before the destructor runs, as in gc_flush_free.
  gc_free_bytes -= bytes;
  first->~gc_object();
  if (bytes == size && size <= gc_largest_cached_size) return ::new (static_cast<void*>(first)) gc_object;
  gc_release_block(first, bytes);
  return nullptr;
}

inline void* gc_malloc(int size, int flag_bits) {
  size = gc_block_size(size);
  gc_object* obj = gc_flush_for(size);
  if (!obj && size <= gc_largest_cached_size) obj = gc_pop_cached(size);
  if (!obj) obj = gc_system_block(size);
  obj->flags = size | gc_markbit | flag_bits;
  gc_append(&gc_unmarked_list, obj);
  gc_alloced_bytes += size;
  if (gc_alloced_bytes > gc_max_alloced_bytes) gc_max_alloced_bytes = gc_alloced_bytes;
  // The compiler may drop stores made to an object just before its constructor runs
  // (its lifetime starts there); this empty statement reads the header, so they stay.
  asm volatile("" : : "m"(*obj));
  return obj;
}

inline void* gc_object::operator new(std::size_t size) { return gc_malloc(static_cast<int>(size)); }

// A reached object that has nothing to scan is black at once.
inline void gc_mark_leaf(gc_object* obj) {
  gc_append(&gc_marked_list, obj);
  gc_marked_bytes += obj->flags & ~7;
  gc_marked_objs += 1;
}

// Grey-marking step: a white object moves to the queue to have its fields scanned.
inline void gc_enqueue(gc_object* obj) {
  if (obj && (obj->flags & 3) == gc_markbit) {
    obj->flags ^= 1;
    gc_unlink(obj);
    if (obj->flags & gc_leaf_flag) {
      gc_mark_leaf(obj);
    } else {
      gc_append(&gc_queued_list, obj);
    }
  }
}

// Write barrier: the stored object turns grey, so an already scanned (black) holder
// can never hide it from the collector.
template <class T, class U>
inline void gc_assign(T*& slot, U* obj) {
  gc_enqueue(obj);
  slot = obj;
}

template <class T>
inline void gc_assign(T*& slot, std::nullptr_t) {
  slot = nullptr;
}

template <class T>
inline void gc_mark_array(int count, T* const* elements) {
  for (int i = 0; i < count; ++i) {
    if (elements[i]) gc_mark(elements[i]);
  }
}

// Allocates and constructs a collected object. Uses default-initialisation for
// no arguments so the header gc_malloc wrote is never zeroed.
// A class without references of its own is flagged a leaf from its allocation on. A
// constructor that throws gets its block released as gc_object::operator delete does.
template <class T, class... Args>
T* gc_new(Args&&... args) {
  void* block = gc_malloc(static_cast<int>(sizeof(T)), gc_is_leaf<T> ? gc_leaf_flag : 0);
  try {
    if constexpr (sizeof...(Args) == 0) {
      return ::new (block) T;
    } else {
      return ::new (block) T(std::forward<Args>(args)...);
    }
  } catch (...) {
    gc_free(::new (block) gc_object);
    throw;
  }
}
