// String construction, comparison, search, slicing and the derived-text operations.
#include "runtime/string.h"

#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#include "runtime/array.h"
#include "runtime/errors.h"

String::Rep* String::Rep::empty() {
  static Rep* shared = [] {
    Rep* r = static_cast<Rep*>(std::malloc(sizeof(Rep)));
    r->refs = 1;
    // The shared empty rep keeps refs at 1 for good, because retain and release skip any rep of
    // length 0, so it is never freed.
    r->length = 0;
    return r;
  }();
  return shared;
}

String::Rep* String::Rep::alloc(int length) {
  // Any length of zero or below yields the shared empty rep, so a caller that copies length
  // characters copies none. Otherwise the block holds the header plus exactly length characters,
  // and its count starts at 1 for the String that adopts it.
  if (length <= 0) return empty();
  Rep* r = static_cast<Rep*>(std::malloc(offsetof(Rep, data) + sizeof(Char) * length));
  if (!r) fail("Out of memory");
  r->refs = 1;
  r->length = length;
  return r;
}

void String::Rep::release() {
  // Only a rep of nonzero length is counted; the last release frees its block.
  if (length != 0 && --refs == 0) std::free(this);
}

String::String(const Char* text) {
  int n = 0;
  while (text[n]) ++n;
  rep = Rep::alloc(n);
  std::memcpy(rep->data, text, n * sizeof(Char));
}

String::String(const Char* text, int length) : rep(Rep::alloc(length)) {
  if (length > 0) std::memcpy(rep->data, text, length * sizeof(Char));
}

String::String(const char* text) {
  int n = static_cast<int>(std::strlen(text));
  rep = Rep::alloc(n);
  // Example: byte 0xE9 becomes the character 0xFFE9, not 0x00E9, because it passes through signed
  // char.
  for (int i = 0; i < n; ++i) rep->data[i] = static_cast<Char>(static_cast<signed char>(text[i]));
}

String::String(const unsigned char* bytes, int length) : rep(Rep::alloc(length)) {
  for (int i = 0; i < length; ++i) rep->data[i] = bytes[i];
}

// rep starts as the empty rep so the assignment below has a valid rep to release.
String::String(int value) : rep(Rep::empty()) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%i", value);
  *this = String(buf);
}

String::String(float value) : rep(Rep::empty()) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17lg", static_cast<double>(value));
  // "%.17lg" prints 3.0f as "3", so ".0" is appended to keep it looking like a float; 0.1f prints
  // its full double expansion, 0.10000000149011612.
  if (!std::strchr(buf, '.') && !std::strchr(buf, 'e')) std::strcat(buf, ".0");
  *this = String(buf);
}

String& String::operator=(const String& s) {
  // Retaining before releasing keeps a self-assignment from freeing the rep it is about to keep.
  s.rep->retain();
  rep->release();
  rep = s.rep;
  return *this;
}

String& String::operator=(String&& s) noexcept {
  if (this != &s) {
    rep->release();
    rep = s.rep;
    // The source is left holding the empty rep, so its destructor releases nothing.
    s.rep = Rep::empty();
  }
  return *this;
}

bool String::operator==(const String& s) const {
  // The same rep means the same text, so copies that share a rep compare without a scan.
  if (rep == s.rep) return true;
  if (rep->length != s.rep->length) return false;
  return std::memcmp(rep->data, s.rep->data, rep->length * sizeof(Char)) == 0;
}

bool String::StartsWith(const String& s) const {
  if (s.Length() > Length()) return false;
  return std::memcmp(rep->data, s.rep->data, s.Length() * sizeof(Char)) == 0;
}

int String::Find(const String& s, int start) const {
  // Returns the first index at or after start where s begins; an empty s matches at start itself,
  // once start is clamped to 0.
  if (start < 0) start = 0;
  if (start > Length()) return -1;  // also keeps i + n below overflow
  int n = s.Length();
  for (int i = start; i + n <= Length(); ++i) {
    if (std::memcmp(rep->data + i, s.rep->data, n * sizeof(Char)) == 0) return i;
  }
  return -1;
}

int String::FindLast(const String& s) const {
  int n = s.Length();
  // Scans backward from the last place s fits; when s is longer than the string the loop never
  // runs, and an empty s returns Length().
  for (int i = Length() - n; i >= 0; --i) {
    if (std::memcmp(rep->data + i, s.rep->data, n * sizeof(Char)) == 0) return i;
  }
  return -1;
}

String String::Slice(int from, int term) const {
  int len = Length();
  // Negative bounds count from the end: on "hello", Slice(-3, -1) gives from 2 and term 4, which
  // is "ll". from is clamped to 0..len, but term is clamped only above, so a term that is still
  // negative leaves from > term and an empty result.
  if (from < 0) {
    from += len;
    if (from < 0) from = 0;
  } else if (from > len) {
    from = len;
  }
  if (term < 0) {
    term += len;
  } else if (term > len) {
    term = len;
  }
  if (from > term) return String();
  // The whole range shares this rep instead of copying it.
  if (from == 0 && term == len) return *this;
  return String(rep->data + from, term - from);
}

String String::operator+(const String& s) const {
  // When one side is empty, the other is returned sharing its rep.
  if (Length() == 0) return s;
  if (s.Length() == 0) return *this;
  Rep* r = Rep::alloc(Length() + s.Length());
  std::memcpy(r->data, rep->data, Length() * sizeof(Char));
  std::memcpy(r->data + Length(), s.rep->data, s.Length() * sizeof(Char));
  return String(r);
}

String operator+(const char* a, const String& b) { return String(a) + b; }

String String::ToLower() const {
  // Scans for the first ASCII capital and makes a copy only then, lowering A-Z and leaving every
  // other character as it is. With no capital the string comes back sharing its rep.
  for (int i = 0; i < Length(); ++i) {
    Char c = rep->data[i];
    if (c >= 'A' && c <= 'Z') {
      Rep* r = Rep::alloc(Length());
      for (int j = 0; j < Length(); ++j) {
        Char d = rep->data[j];
        r->data[j] = (d >= 'A' && d <= 'Z') ? static_cast<Char>(std::tolower(d)) : d;
      }
      return String(r);
    }
  }
  return *this;
}

Array<String> String::Split(const String& sep) const {
  // An empty separator splits into one-character pieces; an empty string then gives an empty
  // array.
  if (sep.Length() == 0) {
    Array<String> pieces(Length());
    for (int i = 0; i < Length(); ++i) pieces[i] = String(rep->data + i, 1);
    return pieces;
  }
  int matches = 0;
  // The first pass counts non-overlapping matches so the array is sized once; the second repeats
  // the same searches to cut. Example: "a,,b" split on "," counts 2 and yields "a", "", "b"; a
  // trailing separator yields a final empty piece.
  for (int at = Find(sep, 0); at != -1; at = Find(sep, at + sep.Length())) ++matches;
  Array<String> pieces(matches + 1);
  if (matches == 0) {
    pieces[0] = *this;
    return pieces;
  }
  int start = 0;
  for (int k = 0; k < matches; ++k) {
    int at = Find(sep, start);
    pieces[k] = Slice(start, at);
    start = at + sep.Length();
  }
  pieces[matches] = Slice(start);
  return pieces;
}

// An empty search string would match everywhere without advancing; it returns the
// string unchanged.
String String::Replace(const String& find, const String& with) const {
  if (find.Length() == 0) return *this;
  int matches = 0;
  for (int at = Find(find, 0); at != -1; at = Find(find, at + find.Length())) ++matches;
  if (matches == 0) return *this;
  // Matches are non-overlapping and found left to right, as in Split. Example: replacing "aa" with
  // "b" in "aaa" finds one match at 0, sizes 3 + 1*(1-2) = 2 and yields "ba".
  Rep* r = Rep::alloc(Length() + matches * (with.Length() - find.Length()));
  Char* out = r->data;
  int start = 0;
  for (int at = Find(find, 0); at != -1; at = Find(find, start)) {
    std::memcpy(out, rep->data + start, (at - start) * sizeof(Char));
    out += at - start;
    std::memcpy(out, with.rep->data, with.Length() * sizeof(Char));
    out += with.Length();
    start = at + find.Length();
  }
  // Copies the tail that follows the last match.
  std::memcpy(out, rep->data + start, (Length() - start) * sizeof(Char));
  return String(r);
}

const char* String::ToCString() const {
  Array<char> buffer(Length() + 1);
  // Each character is narrowed to char, so characters above 0xFF lose their upper bits.
  for (int i = 0; i < Length(); ++i) buffer[i] = static_cast<char>(rep->data[i]);
  buffer[Length()] = 0;
  return &buffer[0];
}

const wchar_t* String::ToWCString() const {
  Array<wchar_t> buffer(Length() + 1);
  // Each 16-bit value goes into wchar_t unchanged.
  for (int i = 0; i < Length(); ++i) buffer[i] = rep->data[i];
  buffer[Length()] = 0;
  return &buffer[0];
}

String T(const char* text) { return String(text); }
String T(const Char* text) { return String(text); }

String* t_create(int n, String* slots) {
  // A null slots pointer is returned as it is, and nothing is constructed.
  if (!slots) return slots;
  for (int i = 0; i < n; ++i) new (&slots[i]) String();
  return slots + n;
}

String* t_create(int n, String* slots, const String* source) {
  // Copy-constructs each slot from source, so every shared rep gains a count; the slots are built
  // with placement new and must not already hold Strings.
  for (int i = 0; i < n; ++i) new (&slots[i]) String(source[i]);
  return slots + n;
}

void t_destroy(int n, String* slots) {
  // Runs each destructor, which releases its count; the memory itself stays with the caller.
  for (int i = 0; i < n; ++i) slots[i].~String();
}
