// The rules for the window's opening place.
#include "platform/window_placement.h"

#include <algorithm>

namespace {

// From the window's top edge down, so the title bar above it stays in reach.
bool ShowsEnough(const WindowPlace& w, const MonitorArea& m) {
  // The top edge must lie on the monitor. A window whose top is above it, or at or below its
  // bottom edge, is refused even when its body shows.
  if (w.y < m.y || w.y >= m.y + m.height) return false;
  // Example: a window at x=1800 with width 400 on a monitor at 0 with width 1920 gives
  // min(2200,1920)-max(1800,0)=120, below 160, so it is refused.
  const long long across = std::min<long long>(w.x + w.width, m.x + m.width) - std::max(w.x, m.x);
  const long long down = std::min<long long>(w.y + w.height, m.y + m.height) - w.y;
  // A window narrower or shorter than kMinVisibleSide need only show whole along that side.
  return across >= std::min(kMinVisibleSide, w.width) && down >= std::min(kMinVisibleSide, w.height);
}

// (desktop - window) / 2, truncating toward zero: a desktop smaller than the window
// gives a negative position, kept as it is.
WindowPlace Centred(const std::vector<MonitorArea>& monitors) {
  WindowPlace place;
  place.width = kDefaultWindowWidth;
  place.height = kDefaultWindowHeight;
  const MonitorArea primary = monitors.empty() ? MonitorArea() : monitors[0];
  // Example: a primary of 1920 x 1080 at 0,0 gives 640,300. With no monitor, the zeroed
  // MonitorArea gives -320,-240.
  place.x = primary.x + (primary.width - kDefaultWindowWidth) / 2;
  place.y = primary.y + (primary.height - kDefaultWindowHeight) / 2;
  return place;
}

const MonitorArea* Named(const std::vector<MonitorArea>& monitors, const std::string& name) {
  if (name.empty()) return nullptr;
  for (const MonitorArea& m : monitors) {
    if (m.name == name) return &m;
  }
  return nullptr;
}

}  // namespace

const MonitorArea* MonitorHolding(const std::vector<MonitorArea>& monitors, int x, int y) {
  for (const MonitorArea& m : monitors) {
    if (x >= m.x && y >= m.y && x - m.x < m.width && y - m.y < m.height) return &m;
  }
  return nullptr;
}

WindowPlace ChooseWindowPlace(const std::optional<WindowPlace>& saved, const std::vector<MonitorArea>& monitors,
                              std::optional<bool> fullscreen) {
  WindowPlace place = Centred(monitors);
  // The monitor the default window is centred on, kept in case the centre test below finds none.
  const MonitorArea* showing = monitors.empty() ? nullptr : &monitors[0];
  if (saved) {
    WindowPlace candidate = *saved;
    // The size is raised before the visibility test, so the test judges the window at the size it
    // will open at.
    candidate.width = std::max(candidate.width, kMinWindowWidth);
    candidate.height = std::max(candidate.height, kMinWindowHeight);
    // The first qualifying monitor in list order wins, so the primary is preferred when several
    // show it.
    for (const MonitorArea& m : monitors) {
      if (ShowsEnough(candidate, m)) {
        place = candidate;
        showing = &m;
        break;
      }
    }
  }
  place.fullscreen = fullscreen.value_or(saved && saved->fullscreen);
  // The saved monitor's name is consulted only for fullscreen; a windowed place goes by the
  // monitor under its centre.
  const MonitorArea* monitor = place.fullscreen && saved ? Named(monitors, saved->monitor) : nullptr;
  if (!monitor) monitor = MonitorHolding(monitors, place.x + place.width / 2, place.y + place.height / 2);
  // A centre off every monitor, for example in a gap between monitors of different heights, falls
  // back to the monitor that passed ShowsEnough or to the primary.
  if (!monitor) monitor = showing;
  place.monitor = monitor ? monitor->name : std::string();
  return place;
}
