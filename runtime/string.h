// String: immutable text of 16-bit characters with a shared, reference-counted
// representation. Strings are not collected objects; they free themselves when
// their count drops to zero, so they may live in collected objects unmarked.
#pragma once
#include <cstdio>
#include <vector>

typedef char16_t Char;

template <class T>
class Array;

struct String {
  struct Rep {
    int refs;
    int length;
    Char data[1];  // length characters follow; no terminator

    static Rep* alloc(int length);
    static Rep* empty();
    // The shared empty representation is never freed, so it is never counted either:
    // counting it would drift (the default constructor takes it without a count)
    // until the int overflowed.
    void retain() {
      if (length != 0) ++refs;
    }
    void release();
  };

  String() : rep(Rep::empty()) {}
  String(const String& s) : rep(s.rep) { rep->retain(); }
  String(String&& s) noexcept : rep(s.rep) { s.rep = Rep::empty(); }
  explicit String(Rep* r) : rep(r) {}  // adopts a representation with its count
  String(const Char* text);
  String(const Char* text, int length);
  String(const char* text);                          // bytes 0x80..0xFF sign-extend
  String(const unsigned char* bytes, int length);    // bytes zero-extend
  String(int value);
  String(float value);
  ~String() { rep->release(); }

  String& operator=(const String& s);
  String& operator=(String&& s) noexcept;

  int Length() const { return rep->length; }
  Char operator[](int index) const { return rep->data[index]; }
  const Char* Data() const { return rep->data; }
  bool SharesRep(const String& other) const { return rep == other.rep; }

  bool operator==(const String& s) const;
  bool operator!=(const String& s) const { return !(*this == s); }
  bool StartsWith(const String& s) const;
  int Find(const String& s, int start = 0) const;
  int FindLast(const String& s) const;
  String Slice(int from) const { return Slice(from, Length()); }
  String Slice(int from, int term) const;
  String operator+(const String& s) const;
  String& operator+=(const String& s) { return *this = *this + s; }
  String ToLower() const;
  Array<String> Split(const String& separator) const;
  String Replace(const String& find, const String& with) const;

  // NUL-terminated copies in a collected buffer: valid until the collector next runs,
  // which is after the current host callback. Use them at once.
  const char* ToCString() const;
  const wchar_t* ToWCString() const;

  // UTF-8 out; UTF-8 or UTF-16 (by byte-order mark) in.
  bool Save(FILE* file) const;
  void Save(std::vector<unsigned char>& out) const;
  static String Load(FILE* file);
  static String Load(const unsigned char* bytes, int count);

 private:
  Rep* rep;
};

String operator+(const char* a, const String& b);
String T(const char* text);
String T(const Char* text);

// Element functions used by Array<String>.
String* t_create(int n, String* slots);
String* t_create(int n, String* slots, const String* source);
void t_destroy(int n, String* slots);
