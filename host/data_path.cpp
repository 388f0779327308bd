// Data path fixing and scheme-aware file opening.
#include "host/data_path.h"

#include <vector>

namespace {

// One known scheme: a path that starts with prefix is opened under folder, with the rest of the
// path kept as it is.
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

std::string PathToUtf8(const String& path) {
  std::vector<unsigned char> bytes;
  path.Save(bytes);
  return std::string(bytes.begin(), bytes.end());
}

FILE* fopenFile(const String& path, const String& mode) {
  String resolved = path;
  if (path.StartsWith(String("corvid://"))) {
    bool known = false;
    for (const Scheme& scheme : kSchemes) {
      String prefix(scheme.prefix);
      if (path.StartsWith(prefix)) {
        resolved = String(scheme.folder) + path.Slice(prefix.Length());
        known = true;
        break;
      }
    }
    if (!known) return nullptr;
  }
  return std::fopen(PathToUtf8(resolved).c_str(), PathToUtf8(mode).c_str());
}
