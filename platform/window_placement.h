// Where the window opens: the rules that weigh the place saved at the last exit
// against the monitors there are now. Pure, so every case can be tried without a display.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/window_place.h"

// The design's first window: 640 x 480, centred on the primary monitor.
constexpr int kDefaultWindowWidth = 640;
constexpr int kDefaultWindowHeight = 480;
// Below this the title menu's panels cannot all be laid out apart.
constexpr int kMinWindowWidth = 480;
constexpr int kMinWindowHeight = 360;
// A saved window opens where it was only if at least this much of it, from its top
// edge down, lies on one monitor: enough to see it and to grab it.
constexpr int kMinVisibleSide = 160;

struct MonitorArea {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;  // desktop pixels, the monitor's current mode
};

// monitors[0] is the primary monitor. The result's size is never below the minimum;
// its monitor is the one to fill when fullscreen, else the one it opens on (the one
// holding its centre, or showing it; empty only when there is no monitor). Without a saved place, or when the saved one lies on no
// monitor now, the window is the default one centred on the primary (on a desktop of
// no size when there is no monitor at all). Fullscreen is what `fullscreen` says when
// given (the player's option), else what the saved place says; it fills the saved
// monitor when that is still there, else the monitor the window opens on.
WindowPlace ChooseWindowPlace(const std::optional<WindowPlace>& saved, const std::vector<MonitorArea>& monitors,
                              std::optional<bool> fullscreen = std::nullopt);

// The monitor holding the point, else null.
const MonitorArea* MonitorHolding(const std::vector<MonitorArea>& monitors, int x, int y);
