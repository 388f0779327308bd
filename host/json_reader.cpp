// Recursive descent over the text, one value at a time.
#include "host/json_reader.h"

#include <cstdlib>

namespace {

// Value refuses any call deeper than this; the top value has depth 0 and each object or array adds
// one.
constexpr int kMaxDepth = 32;

// Cursor over the text: each method moves pos past what it accepts and returns false on bad input,
// leaving pos wherever it stopped.
struct Reader {
  const std::string& s;
  size_t pos = 0;

  // Only JSON's four white space characters are skipped.
  void Space() {
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t' || s[pos] == '\n' || s[pos] == '\r')) ++pos;
  }
  // On a mismatch pos is left unchanged, so Value can try "true", "false" and "null" one after the
  // other.
  bool Literal(const char* word) {
    size_t n = 0;
    while (word[n]) ++n;
    if (s.compare(pos, n, word) != 0) return false;
    pos += n;
    return true;
  }
  // Appends code point code as one to four UTF-8 bytes; 0xE9 becomes C3 A9.
  static void PutUtf8(std::string* out, unsigned code) {
    if (code < 0x80) {
      *out += static_cast<char>(code);
    } else if (code < 0x800) {
      *out += static_cast<char>(0xc0 | (code >> 6));
      *out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
      *out += static_cast<char>(0xe0 | (code >> 12));
      *out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
      *out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
      *out += static_cast<char>(0xf0 | (code >> 18));
      *out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
      *out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
      *out += static_cast<char>(0x80 | (code & 0x3f));
    }
  }
  // Exactly four hex digits of either case, consumed; "00e9" gives 0xE9.
  bool Hex4(unsigned* out) {
    if (pos + 4 > s.size()) return false;
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = s[pos++];
      v <<= 4;
      if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
      else return false;
    }
    *out = v;
    return true;
  }
  bool String(std::string* out) {
    // Appends the decoded text to *out, so callers pass an empty string.
    if (pos >= s.size() || s[pos] != '"') return false;
    ++pos;
    while (pos < s.size()) {
      const char c = s[pos++];
      if (c == '"') return true;
      // Control characters must come escaped, never raw.
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        *out += c;
        continue;
      }
      if (pos >= s.size()) return false;
      const char e = s[pos++];
      switch (e) {
        case '"': *out += '"'; break;
        case '\\': *out += '\\'; break;
        case '/': *out += '/'; break;
        case 'b': *out += '\b'; break;
        case 'f': *out += '\f'; break;
        case 'n': *out += '\n'; break;
        case 'r': *out += '\r'; break;
        case 't': *out += '\t'; break;
        case 'u': {
          unsigned code;
          if (!Hex4(&code)) return false;
          if (code >= 0xd800 && code < 0xdc00) {
            unsigned low;
            if (!Literal("\\u") || !Hex4(&low) || low < 0xdc00 || low > 0xdfff) return false;
            code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
          } else if (code >= 0xdc00 && code < 0xe000) {
            return false;
          }
          PutUtf8(out, code);
          break;
        }
        default: return false;
      }
    }
    // The text ended before the closing quote.
    return false;
  }
  bool Number(double* out) {
    const size_t start = pos;
    if (pos < s.size() && s[pos] == '-') ++pos;
    // Takes the longest run of characters a number may hold, then lets strtod judge it whole.
    while (pos < s.size() && ((s[pos] >= '0' && s[pos] <= '9') || s[pos] == '.' || s[pos] == 'e' || s[pos] == 'E' ||
                              s[pos] == '+' || s[pos] == '-')) {
      ++pos;
    }
    if (pos == start) return false;
    const std::string text = s.substr(start, pos - start);
    char* end = nullptr;
    *out = std::strtod(text.c_str(), &end);
    // Only true when strtod used the whole run, so "1.2.3" fails at its second dot.
    return end && *end == 0;
  }
  // Dispatches on the first character after white space; on failure *v may be partly filled, which
  // ReadJson throws away.
  bool Value(JsonValue* v, int depth) {
    if (depth > kMaxDepth) return false;
    Space();
    if (pos >= s.size()) return false;
    const char c = s[pos];
    if (c == '{') {
      ++pos;
      v->type = JsonValue::Type::kObject;
      Space();
      // An empty object "{}".
      if (pos < s.size() && s[pos] == '}') return ++pos, true;
      for (;;) {
        Space();
        std::string key;
        if (!String(&key)) return false;
        Space();
        if (pos >= s.size() || s[pos++] != ':') return false;
        JsonValue member;
        // Members nest one level deeper, which is what kMaxDepth bounds.
        if (!Value(&member, depth + 1)) return false;
        // Duplicate keys are all kept, in order; Member finds the first.
        v->members.emplace_back(std::move(key), std::move(member));
        Space();
        if (pos >= s.size()) return false;
        // After a comma the loop needs another key, so a trailing comma as in {"a":1,} fails in
        // String.
        if (s[pos] == ',') { ++pos; continue; }
        if (s[pos] == '}') return ++pos, true;
        return false;
      }
    }
    if (c == '[') {
      ++pos;
      v->type = JsonValue::Type::kArray;
      Space();
      // An empty array "[]".
      if (pos < s.size() && s[pos] == ']') return ++pos, true;
      for (;;) {
        JsonValue item;
        if (!Value(&item, depth + 1)) return false;
        v->items.push_back(std::move(item));
        Space();
        if (pos >= s.size()) return false;
        // A trailing comma as in [1,] fails, since Value then finds "]" and no number.
        if (s[pos] == ',') { ++pos; continue; }
        if (s[pos] == ']') return ++pos, true;
        return false;
      }
    }
    if (c == '"') {
      v->type = JsonValue::Type::kString;
      return String(&v->text);
    }
    if (Literal("true")) { v->type = JsonValue::Type::kBool; v->boolean = true; return true; }
    if (Literal("false")) { v->type = JsonValue::Type::kBool; return true; }
    // null keeps the default type, kNull.
    if (Literal("null")) return true;
    // Anything else must be a number; a word such as "nul" fails here.
    v->type = JsonValue::Type::kNumber;
    return Number(&v->number);
  }
};

}  // namespace

// A linear search over the members in their order; a value that is no object has none, so null.
const JsonValue* JsonValue::Member(const std::string& key) const {
  for (const auto& [name, value] : members) {
    if (name == key) return &value;
  }
  return nullptr;
}

// Parses into a local, so *out is written only when the whole text is accepted.
bool ReadJson(const std::string& text, JsonValue* out) {
  Reader reader{text};
  JsonValue value;
  if (!reader.Value(&value, 0)) return false;
  reader.Space();
  // Text after the value, as in "1 2", is refused.
  if (reader.pos != text.size()) return false;
  *out = std::move(value);
  return true;
}
