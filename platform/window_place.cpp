// Reading and writing the window place text.
#include "platform/window_place.h"

#include <cerrno>
#include <cstdlib>

namespace {

// A whole decimal integer within [low, high], nothing else on the value.
bool ReadInt(const std::string& value, int low, int high, int* out) {
  // An empty value is refused here, because strtol's end check alone would pass it. Twelve bytes
  // are far more than any in-bounds number needs (seven digits and a sign).
  if (value.empty() || value.size() > 12) return false;
  const char* start = value.c_str();
  char* end = nullptr;
  // strtol sets errno only on overflow, so a stale ERANGE left from elsewhere would otherwise
  // refuse a good value.
  errno = 0;
  long n = std::strtol(start, &end, 10);
  // Trailing bytes are refused: for "12px" strtol stops at 'p', two bytes short of the end.
  if (errno != 0 || end != start + value.size() || n < low || n > high) return false;
  // strtol accepts leading blanks and a '+': the file never holds them.
  if (!(value[0] == '-' || (value[0] >= '0' && value[0] <= '9'))) return false;
  *out = static_cast<int>(n);
  return true;
}

std::string Trimmed(const std::string& s) {
  // Only space, tab and carriage return are dropped. Lines split on '\n' alone, so a CRLF file
  // reads like an LF one.
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Printable bytes only, so a name can never break a line of the file; no blanks
// around it, which reading would drop.
std::string CleanName(const std::string& name) {
  std::string clean;
  for (char c : name) {
    // The cut counts kept bytes, so up to 64 printable bytes survive before trimming shortens them
    // further.
    if (clean.size() == kMaxMonitorNameBytes) break;
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) clean += c;
  }
  return Trimmed(clean);
}

}  // namespace

std::optional<WindowPlace> ParseWindowPlace(const std::string& whole) {
  // A line that runs across the limit is read only up to the cut.
  const std::string text = whole.substr(0, kMaxWindowPlaceBytes);
  WindowPlace place;
  bool haveX = false, haveY = false, haveWidth = false, haveHeight = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    const size_t eq = line.find('=');
    // Blank lines, '#' lines and lines without '=' are skipped. Key and value are trimmed, so "
    // width = 800 " reads as 800.
    if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
    const std::string key = Trimmed(line.substr(0, eq));
    const std::string value = Trimmed(line.substr(eq + 1));
    int n = 0;
    if (key == "x") {
      // A bad value leaves the field and its flag unchanged, so an earlier good line for the same
      // key still counts.
      if (ReadInt(value, -kMaxWindowCoordinate, kMaxWindowCoordinate, &n)) place.x = n, haveX = true;
    } else if (key == "y") {
      if (ReadInt(value, -kMaxWindowCoordinate, kMaxWindowCoordinate, &n)) place.y = n, haveY = true;
    } else if (key == "width") {
      if (ReadInt(value, 1, kMaxWindowSide, &n)) place.width = n, haveWidth = true;
    } else if (key == "height") {
      if (ReadInt(value, 1, kMaxWindowSide, &n)) place.height = n, haveHeight = true;
    } else if (key == "fullscreen") {
      // Optional: when missing, fullscreen stays false and monitor stays empty.
      if (ReadInt(value, 0, 1, &n)) place.fullscreen = n == 1;
    } else if (key == "monitor") {
      place.monitor = CleanName(value);
    }
  }
  if (!(haveX && haveY && haveWidth && haveHeight)) return std::nullopt;
  return place;
}

std::string FormatWindowPlace(const WindowPlace& place) {
  // The numbers are written as given; only the monitor name is cleaned, so it stays on its one
  // line.
  return "# Zorblat's window, as it was at the last exit\n"
         "x=" + std::to_string(place.x) + "\n" +
         "y=" + std::to_string(place.y) + "\n" +
         "width=" + std::to_string(place.width) + "\n" +
         "height=" + std::to_string(place.height) + "\n" +
         "fullscreen=" + (place.fullscreen ? "1" : "0") + "\n" +
         "monitor=" + CleanName(place.monitor) + "\n";
}
