// Array<T>: fixed-length collected arrays of numbers, strings or object references.
// A handle holds one pointer to a collected representation with the elements inline;
// copying a handle shares it. Assigning a handle goes through the write barrier.
#pragma once
#include <cstring>
#include <new>
#include <type_traits>

#include "runtime/gc.h"
#include "runtime/string.h"

template <class T>
class Array {
 public:
  struct Rep : gc_object {
    int length;

    T* elements() { return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + header()); }

    static Rep* alloc(int n) {
      if (n <= 0) return allocEmpty();
      Rep* r = new (gc_malloc(header() + n * static_cast<int>(sizeof(T)))) Rep;
      r->length = n;
      // Numbers and strings hold nothing the collector follows.
      if constexpr (!std::is_pointer_v<T>) r->flags |= gc_leaf_flag;
      return r;
    }

    // The two shared empty representations: permanent, never collected.
    static Rep* allocEmpty() {
      static Rep* shared = makePermanent();
      return shared;
    }
    static Rep* defaultEmpty() {
      static Rep* shared = makePermanent();
      return shared;
    }

    void mark() override {
      if constexpr (std::is_pointer_v<T>) gc_mark_array(length, elements());
    }

    ~Rep() override {
      if constexpr (std::is_same_v<T, String>) t_destroy(length, elements());
    }

    // Elements start after the header, aligned for T.
    static constexpr int header() {
      return (static_cast<int>(sizeof(Rep)) + static_cast<int>(alignof(T)) - 1) & ~(static_cast<int>(alignof(T)) - 1);
    }

    static Rep* makePermanent() {
      Rep* r = new (::operator new(sizeof(Rep))) Rep;
      r->next = r->prev = nullptr;
      r->flags = 3;
      r->length = 0;
      return r;
    }
  };

  // Stores into an element of an object array pass the write barrier.
  class ElementRef {
   public:
    explicit ElementRef(T& slot) : slot_(&slot) {}
    ElementRef& operator=(T value) {
      gc_assign(*slot_, value);
      return *this;
    }
    ElementRef& operator=(const ElementRef& other) { return *this = static_cast<T>(other); }
    operator T() const { return *slot_; }
    T operator->() const { return *slot_; }

   private:
    T* slot_;
  };
  using Reference = std::conditional_t<std::is_pointer_v<T>, ElementRef, T&>;

  Array() : rep_(Rep::defaultEmpty()) {}
  explicit Array(int length) : rep_(Rep::alloc(length)) {
    if (rep_->length == 0) return;
    if constexpr (std::is_same_v<T, String>) {
      t_create(rep_->length, rep_->elements());
    } else {
      std::memset(static_cast<void*>(rep_->elements()), 0, sizeof(T) * rep_->length);
    }
  }
  Array(const Array& other) : rep_(other.rep_) {}
  Array& operator=(const Array& other) {
    gc_enqueue(other.rep_);
    rep_ = other.rep_;
    return *this;
  }

  int Length() const { return rep_->length; }
  Reference operator[](int index) { return Reference(rep_->elements()[index]); }
  const T& operator[](int index) const { return rep_->elements()[index]; }
  T* Data() { return rep_->elements(); }
  const T* Data() const { return rep_->elements(); }
  Rep* GetRep() const { return rep_; }

  // For the mark() of an owner holding this array in a field.
  void Enqueue() const { gc_enqueue(rep_); }

 private:
  Rep* rep_;
};

// The write barrier spelled as for object fields; handle assignment already passes it.
template <class T>
inline void gc_assign(Array<T>& slot, const Array<T>& value) {
  slot = value;
}
