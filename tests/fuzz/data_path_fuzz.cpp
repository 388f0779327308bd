// Fuzz target: the data-path functions. Any name, read as 16-bit characters, is fixed
// and opened from a sandbox whose data/ holds one file; whatever opens must lie inside
// the folder its scheme names, a name outside every scheme opens nothing here, and a
// name holding a 0 character opens nothing at all.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/data_path.h"

namespace {

std::string Sandbox() {
  static std::string dir = [] {
    std::string name = "/tmp/zorblat-fuzz-path-XXXXXX";
    if (!mkdtemp(&name[0])) abort();
    if (chdir(name.c_str()) != 0) abort();
    for (const char* folder : {"data", "data/sub", "internal", "external"}) mkdir(folder, 0755);
    FILE* f = std::fopen("data/sub/a.txt", "wb");
    if (f) std::fclose(f);
    f = std::fopen("secret.txt", "wb");
    if (f) std::fclose(f);
    return name;
  }();
  return dir;
}

bool Inside(const std::string& path, const std::string& folder) {
  return path.compare(0, folder.size(), folder) == 0 && (path.size() == folder.size() || path[folder.size()] == '/');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string root = Sandbox();
  std::vector<Char> chars;
  for (size_t i = 0; i + 1 < size; i += 2) chars.push_back(static_cast<Char>(data[i] | (data[i + 1] << 8)));
  String name(chars.data(), static_cast<int>(chars.size()));
  String fixed = rt_data_FixDataPath(name);
  std::string bytes = PathToUtf8(fixed);
  FILE* file = fopenFile(fixed, String("rb"));
  // The C library would cut such a name short, past the climb check: nothing may open.
  if (bytes.find('\0') != std::string::npos && file) abort();
  if (!file) return 0;
  // Where did it open? The descriptor's own path answers, links resolved.
  char link[64], target[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fileno(file));
  ssize_t n = readlink(link, target, sizeof target - 1);
  std::fclose(file);
  if (n <= 0) return 0;
  std::string opened(target, n);
  bool ok = false;
  for (const char* folder : {"/data", "/internal", "/external"}) {
    if (bytes.rfind(std::string("corvid://") + (folder + 1) + "/", 0) == 0) ok = Inside(opened, root + folder);
  }
  // Plain names ("./x", "/x", "C:/x"...) are not the scheme's business.
  if (bytes.rfind("corvid://", 0) != 0) ok = true;
  if (!ok) abort();
  return 0;
}
