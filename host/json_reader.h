// A small JSON reader for the world board's answers (host/board_client.h): a whole text
// into a tree of values, or nothing when it is not JSON. Bounded: nesting deeper than
// 32 levels is refused, so no answer can exhaust the stack.
#pragma once
#include <string>
#include <utility>
#include <vector>

struct JsonValue {
  enum class Type { kNull, kBool, kNumber, kString, kArray, kObject };
  Type type = Type::kNull;
  bool boolean = false;
  double number = 0;
  std::string text;                                      // kString
  std::vector<JsonValue> items;                          // kArray
  std::vector<std::pair<std::string, JsonValue>> members;  // kObject, in their order

  // The member named key, or null when absent (or this is no object).
  const JsonValue* Member(const std::string& key) const;
};

// False when text is not one JSON value (surrounding white space allowed).
bool ReadJson(const std::string& text, JsonValue* out);
