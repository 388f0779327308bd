// Collected objects and the incremental tri-colour collector.
// Objects are allocated with gc_malloc (through gc_new), never freed by the program,
// and reclaimed at the host's safe points by gc_collect. Every store of an object
// reference into a field, array element or global goes through gc_assign.
#pragma once
#include <cstddef>
#include <utility>

struct String;

struct gc_object {
  gc_object* next;
  gc_object* prev;
  int flags;  // allocation size in bytes | colour bit 0; value 3 = permanent, never collected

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

// Returns a block with its header filled in: white, at the tail of gc_unmarked_list.
void* gc_malloc(int size);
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

// Grey-marking step: a white object moves to the queue to have its fields scanned.
inline void gc_enqueue(gc_object* obj) {
  if (obj && (obj->flags & 3) == gc_markbit) {
    obj->flags ^= 1;
    gc_unlink(obj);
    gc_append(&gc_queued_list, obj);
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
template <class T, class... Args>
T* gc_new(Args&&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return new T;
  } else {
    return new T(std::forward<Args>(args)...);
  }
}
