// The window's place between runs: where it was, how big, whether it filled a monitor
// and which one. Read from and written as a small "key=value" text; reading never
// trusts the text, since a user may edit it and a crash may cut it short.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

struct WindowPlace {
  int x = 0, y = 0;           // the window's top-left corner, desktop pixels
  int width = 0, height = 0;  // window area, desktop pixels; when fullscreen, the size it returns to
  bool fullscreen = false;
  std::string monitor;        // the monitor holding it, by the name the system gives; may be empty

  bool operator==(const WindowPlace& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height && fullscreen == o.fullscreen &&
           monitor == o.monitor;
  }
};

// The file's name, in the folder the store picks.
constexpr const char* kWindowPlaceFileName = "zorblat-window.conf";

// A real file is under a hundred bytes; a larger one is not ours and is not read.
constexpr size_t kMaxWindowPlaceBytes = 4096;
// Monitor names are short ("HDMI-1", "eDP-1"); a longer one is cut.
constexpr size_t kMaxMonitorNameBytes = 64;
// Bounds that keep every later sum in int range: no desktop is larger.
constexpr int kMaxWindowCoordinate = 1 << 20;
constexpr int kMaxWindowSide = 1 << 15;

// The place in text, or nothing when x, y, width and height are not all there and in
// bounds. Lines that cannot be read, unknown keys and bytes past kMaxWindowPlaceBytes
// are ignored; a key given twice keeps its last value.
std::optional<WindowPlace> ParseWindowPlace(const std::string& text);

// The text ParseWindowPlace reads back as the same place, for a place within the
// bounds above (the monitor name loses control bytes, surrounding blanks and anything
// past kMaxMonitorNameBytes).
std::string FormatWindowPlace(const WindowPlace& place);
