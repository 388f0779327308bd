// Data path fixing and scheme-aware file opening.
#include "platform/data_path.h"

#include <unistd.h>

#include <vector>

#include "platform/install_paths.h"
#include "runtime/errors.h"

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

// True when a ".." in the slash-separated name reaches above where the name starts
// ("a/../b" stays inside, "../b" and "a/../../b" do not). Empty parts and "." stay put.
bool ClimbsOut(const String& name) {
  int depth = 0;
  int start = 0;
  while (start <= name.Length()) {
    int slash = name.Find(String("/"), start);
    int end = slash < 0 ? name.Length() : slash;
    String part = name.Slice(start, end);
    if (part == String("..")) {
      if (--depth < 0) return true;
    } else if (part.Length() != 0 && !(part == String("."))) {
      ++depth;
    }
    start = end + 1;
  }
  return false;
}

std::vector<std::string>& MissingNames() {
  static std::vector<std::string> names;
  return names;
}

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

std::string rt_data_FileName(const String& path) {
  // The C library ends a name at its first 0 character, so "..\0" would open the
  // folder above while the climb check saw a harmless part: such names open nothing.
  for (int i = 0; i < path.Length(); ++i) {
    if (path[i] == 0) return std::string();
  }
  if (!path.StartsWith(String("corvid://"))) return PathToUtf8(path);
  for (const Scheme& scheme : kSchemes) {
    String prefix(scheme.prefix);
    if (!path.StartsWith(prefix)) continue;
    String name = path.Slice(prefix.Length());
    // A scheme's name stays inside its folder, whoever built the name.
    if (ClimbsOut(name)) return std::string();
    // The data folder may belong to an install rather than the working directory.
    bool data = scheme.folder == kSchemes[0].folder;
    return (data ? DataFolder() : std::string(scheme.folder)) + PathToUtf8(name);
  }
  return std::string();
}

FILE* fopenFile(const String& path, const String& mode) {
  std::string name = rt_data_FileName(path);
  if (name.empty()) return nullptr;
  return std::fopen(name.c_str(), PathToUtf8(mode).c_str());
}

void rt_data_NoteMissing(const String& path) {
  String prefix(kSchemes[0].prefix);
  std::string name = PathToUtf8(path.StartsWith(prefix) ? path.Slice(prefix.Length()) : path);
  for (const std::string& known : MissingNames()) {
    if (known == name) return;
  }
  MissingNames().push_back(name);
}

rt_data_MissingReport rt_data_ReportMissing() {
  rt_data_MissingReport report;
  std::vector<std::string>& names = MissingNames();
  if (names.empty()) return report;
  std::string folder = DataFolder();  // "./data/" or an install's data folder
  std::vector<char> cwd(4096);
  if (folder.rfind("./", 0) == 0 && getcwd(cwd.data(), cwd.size())) {
    folder = std::string(cwd.data()) + folder.substr(1);
  }
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  std::string line = "Zorblat: could not load from " + folder + ": ";
  for (size_t i = 0; i < names.size(); ++i) line += (i ? ", " : "") + names[i];
  PrintStderr("%s\n", line.c_str());
  report.folder = folder;
  report.names.swap(names);
  return report;
}
