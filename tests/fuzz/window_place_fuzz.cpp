// Fuzz target: the window place file fed any bytes, through the store's own reading
// path (file read, capped, parsed). Whatever comes back must be a place within the
// bounds the placement rules rely on, and must save to a text that reads back as itself.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_file.h"
#include "host/window_place_store.h"
#include "platform/window_place.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteFuzzInput(data, size, ".conf");
  const auto place = LoadWindowPlace(path);
  if (!place) return 0;
  if (place->width < 1 || place->width > kMaxWindowSide || place->height < 1 || place->height > kMaxWindowSide)
    abort();
  if (place->x < -kMaxWindowCoordinate || place->x > kMaxWindowCoordinate) abort();
  if (place->y < -kMaxWindowCoordinate || place->y > kMaxWindowCoordinate) abort();
  if (place->monitor.size() > kMaxMonitorNameBytes) abort();
  for (char c : place->monitor) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) abort();
  }
  const auto back = ParseWindowPlace(FormatWindowPlace(*place));
  if (!back || !(*back == *place)) abort();
  return 0;
}
