// Data path fixing and scheme-aware file opening.
#include "platform/data_path.h"

#include "platform/install_paths.h"

namespace {

struct Scheme {
  const char* prefix;
  const char* folder;
};

const Scheme kSchemes[] = {
    {"corvid://data/", "./data/"},
    {"corvid://internal/", "./internal/"},
    {"corvid://external/", "./external/"},
};

}  // namespace

String rt_data_FixDataPath(const String& path) {
  int i = path.Find(String(":/"));
  if (i >= 0 && path.Find(String("/")) == i + 1) return path;
  if (path.StartsWith(String("./")) || path.StartsWith(String("/"))) return path;
  return String("corvid://data/") + path;
}

// Unlike the state file's encoding, a surrogate pair becomes one 4-byte sequence
// here: the file system must see the name the user sees.
std::string PathToUtf8(const String& path) {
  std::string bytes;
  for (int i = 0; i < path.Length(); ++i) {
    unsigned c = path[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < path.Length() && path[i + 1] >= 0xDC00 && path[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (path[i + 1] - 0xDC00);
      ++i;
    }
    if (c <= 0x7F) {
      bytes += static_cast<char>(c);
    } else if (c <= 0x7FF) {
      bytes += static_cast<char>(0xC0 | (c >> 6));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c <= 0xFFFF) {
      bytes += static_cast<char>(0xE0 | (c >> 12));
      bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      bytes += static_cast<char>(0xF0 | (c >> 18));
      bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return bytes;
}

FILE* fopenFile(const String& path, const String& mode) {
  String resolved = path;
  if (path.StartsWith(String("corvid://"))) {
    bool known = false;
    for (const Scheme& scheme : kSchemes) {
      String prefix(scheme.prefix);
      if (path.StartsWith(prefix)) {
        // The data folder may belong to an install rather than the working directory.
        bool data = scheme.folder == kSchemes[0].folder;
        resolved = String(data ? DataFolder().c_str() : scheme.folder) + path.Slice(prefix.Length());
        known = true;
        break;
      }
    }
    if (!known) return nullptr;
  }
  return std::fopen(PathToUtf8(resolved).c_str(), PathToUtf8(mode).c_str());
}
