// Converting strings to and from file bytes: UTF-8 out; UTF-8, or UTF-16 with a
// byte-order mark, in. Text that is not valid UTF-8 is kept byte for byte.
#include <vector>

#include "runtime/errors.h"
#include "runtime/string.h"

void String::Save(std::vector<unsigned char>& out) const {
  for (int i = 0; i < Length(); ++i) {
    unsigned c = (*this)[i];
    if (c <= 0x7F) {
      out.push_back(static_cast<unsigned char>(c));
    } else if (c <= 0x7FF) {
      out.push_back(static_cast<unsigned char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<unsigned char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<unsigned char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<unsigned char>(0x80 | (c & 0x3F)));
    }
  }
}

// True only when every byte left the stream's buffer: a short write found at the
// flush (a full disk) must not be reported as a successful save.
bool String::Save(FILE* file) const {
  std::vector<unsigned char> bytes;
  Save(bytes);
  if (bytes.empty()) return true;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) return false;
  return std::fflush(file) == 0;
}

String String::Load(FILE* file) {
  std::vector<unsigned char> bytes;
  unsigned char block[4096];
  for (;;) {
    size_t n = std::fread(block, 1, sizeof block, file);
    if (n == 0) break;
    bytes.insert(bytes.end(), block, block + n);
    if (n < sizeof block) break;
  }
  if (bytes.empty()) return String();
  return Load(bytes.data(), static_cast<int>(bytes.size()));
}

namespace {

String decode_utf16(const unsigned char* bytes, int count, bool big_endian) {
  std::vector<Char> chars;
  for (int i = 2; i < count - 1; i += 2) {
    unsigned hi = big_endian ? bytes[i] : bytes[i + 1];
    unsigned lo = big_endian ? bytes[i + 1] : bytes[i];
    chars.push_back(static_cast<Char>(hi << 8 | lo));
  }
  return String(chars.data(), static_cast<int>(chars.size()));
}

bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes bytes [start, count); false on any invalid or truncated sequence.
bool decode_utf8(const unsigned char* bytes, int start, int count, std::vector<Char>& chars) {
  int i = start;
  while (i < count) {
    unsigned char b = bytes[i];
    if (b < 0x80) {
      chars.push_back(b);
      i += 1;
    } else if ((b & 0xE0) == 0xC0) {
      if (i + 1 >= count || !is_continuation(bytes[i + 1])) return false;
      chars.push_back(static_cast<Char>((b & 0x1F) << 6 | (bytes[i + 1] & 0x3F)));
      i += 2;
    } else if ((b & 0xF0) == 0xE0) {
      if (i + 2 >= count || !is_continuation(bytes[i + 1]) || !is_continuation(bytes[i + 2])) return false;
      chars.push_back(static_cast<Char>((b & 0x0F) << 12 | (bytes[i + 1] & 0x3F) << 6 | (bytes[i + 2] & 0x3F)));
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

String String::Load(const unsigned char* bytes, int count) {
  if (count <= 0) return String();
  if (count >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return decode_utf16(bytes, count, true);
  if (count >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return decode_utf16(bytes, count, false);

  int start = (count >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) ? 3 : 0;
  std::vector<Char> chars;
  if (!decode_utf8(bytes, start, count, chars)) {
    Print(String("Invalid UTF-8!"));
    // The fallback keeps every byte read, byte-order mark included.
    return String(bytes, count);
  }
  return String(chars.data(), static_cast<int>(chars.size()));
}
