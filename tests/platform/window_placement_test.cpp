// Where the window opens: the saved place while the monitors still show it, the
// design's centred window otherwise, never below the minimum size, and fullscreen on
// the monitor it filled when that monitor is still there.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/window_placement.h"

namespace {

// Fullscreen and monitor default to off and empty, so saved places in the tables can leave them
// out; the expected places carry the monitor name the chooser fills in.
WindowPlace Place(int x, int y, int width, int height, bool fullscreen = false, const std::string& monitor = "") {
  return WindowPlace{x, y, width, height, fullscreen, monitor};
}

MonitorArea Monitor(const std::string& name, int x, int y, int width, int height) {
  return MonitorArea{name, x, y, width, height};
}

// A laptop's screen as primary and a larger monitor at its left.
const std::vector<MonitorArea> kTwo = {Monitor("eDP-1", 0, 0, 1366, 768), Monitor("HDMI-1", -1920, 0, 1920, 1080)};
// kLaptop is kTwo without the second monitor, as after unplugging it; in kTwo that monitor covers
// x from -1920 to -1, so x = 0 is the laptop screen's first column.
const std::vector<MonitorArea> kLaptop = {Monitor("eDP-1", 0, 0, 1366, 768)};

// The chosen place names the monitor holding its centre: Place(-300, 100, 800, 600) has its centre
// at (100, 400), on eDP-1. With 200 columns showing at the right edge the saved place is kept,
// with 100 it is not; y = -50 and y = 768, one row below the screen, both fall back to centring.
TEST(WindowPlacement, ChoosesTheSavedPlaceOnlyWhileAMonitorShowsIt) {
  // Centred on the primary: (1366 - 640) / 2, (768 - 480) / 2.
  const WindowPlace centredOnLaptop = Place(363, 144, 640, 480, false, "eDP-1");
  struct Case {
    const char* what;
    std::optional<WindowPlace> saved;
    std::vector<MonitorArea> monitors;
    WindowPlace expected;
  };
  const Case cases[] = {
      {"first run", std::nullopt, kTwo, centredOnLaptop},
      {"saved on the primary", Place(100, 100, 800, 600), kTwo, Place(100, 100, 800, 600, false, "eDP-1")},
      {"saved on the second monitor", Place(-1800, 60, 1000, 700, false, "HDMI-1"), kTwo,
       Place(-1800, 60, 1000, 700, false, "HDMI-1")},
      {"straddling both: the monitor holding its centre", Place(-300, 100, 800, 600), kTwo,
       Place(-300, 100, 800, 600, false, "eDP-1")},
      {"partly off the right edge, enough still shows", Place(1366 - 200, 100, 800, 600), kLaptop,
       Place(1166, 100, 800, 600, false, "eDP-1")},
      {"the second monitor is gone", Place(-1800, 60, 1000, 700, false, "HDMI-1"), kLaptop, centredOnLaptop},
      {"too little shows at the right edge", Place(1366 - 100, 100, 800, 600), kLaptop, centredOnLaptop},
      {"top edge above every monitor, title bar out of reach", Place(100, -50, 800, 600), kLaptop, centredOnLaptop},
      {"below every monitor", Place(100, 768, 800, 600), kLaptop, centredOnLaptop},
      {"far away", Place(-100000, 90000, 800, 600), kTwo, centredOnLaptop},
      {"tiny size grows to the minimum", Place(10, 20, 60, 300), kLaptop,
       Place(10, 20, kMinWindowWidth, kMinWindowHeight, false, "eDP-1")},
      {"no monitor known: the default on a desktop of no size", std::nullopt, {},
       Place(-320, -240, 640, 480, false, "")},
      {"a screen smaller than the default window", std::nullopt, {Monitor("tiny", 0, 0, 320, 200)},
       Place(-160, -140, 640, 480, false, "tiny")},
  };
  // With no monitor the default 640x480 window is centred on a desktop of no size, (0 - 640) / 2 =
  // -320 and (0 - 480) / 2 = -240; on the 320x200 screen it lands at (320 - 640) / 2 = -160 and
  // (200 - 480) / 2 = -140, so the window is not shrunk to fit.
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseWindowPlace(c.saved, c.monitors), c.expected) << c.what;
  }
}

// The saved monitor name decides where fullscreen goes, even when the windowed rectangle lies on
// another monitor; when that monitor is gone the window takes the centred place on the primary and
// stays fullscreen. An option overrides the saved flag and leaves the rest of the saved place as
// it was.
TEST(WindowPlacement, FullscreenFillsTheSavedMonitorWhileItIsThere) {
  struct Case {
    const char* what;
    std::optional<WindowPlace> saved;
    std::vector<MonitorArea> monitors;
    std::optional<bool> option;  // --fullscreen (true), --windowed (false), neither
    WindowPlace expected;
  };
  const Case cases[] = {
      {"saved fullscreen on the second monitor", Place(-1800, 60, 800, 600, true, "HDMI-1"), kTwo, std::nullopt,
       Place(-1800, 60, 800, 600, true, "HDMI-1")},
      // The windowed place lies on the primary, yet the saved monitor is the one filled.
      {"the monitors were rearranged", Place(100, 60, 800, 600, true, "HDMI-1"), kTwo, std::nullopt,
       Place(100, 60, 800, 600, true, "HDMI-1")},
      {"its monitor is gone: the one the window opens on", Place(-1800, 60, 800, 600, true, "HDMI-1"), kLaptop,
       std::nullopt, Place(363, 144, 640, 480, true, "eDP-1")},
      {"--windowed over a fullscreen save", Place(-1800, 60, 800, 600, true, "HDMI-1"), kTwo, false,
       Place(-1800, 60, 800, 600, false, "HDMI-1")},
      {"the option on a first run", std::nullopt, kTwo, true, Place(363, 144, 640, 480, true, "eDP-1")},
      {"the option over a windowed save", Place(-1800, 60, 800, 600, false, "HDMI-1"), kTwo, true,
       Place(-1800, 60, 800, 600, true, "HDMI-1")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseWindowPlace(c.saved, c.monitors, c.option), c.expected) << c.what;
  }
}

// Right and bottom edges are exclusive: (-1, 1079) is the second monitor's last pixel, while
// (-1921, 0) lies one column left of it.
TEST(WindowPlacement, MonitorHoldingAPoint) {
  auto nameAt = [](int x, int y) {
    const MonitorArea* m = MonitorHolding(kTwo, x, y);
    return m ? m->name : std::string("(none)");
  };
  EXPECT_EQ(nameAt(-1, 1079), "HDMI-1");
  EXPECT_EQ(nameAt(0, 0), "eDP-1");
  EXPECT_EQ(nameAt(0, 768), "(none)");  // below the shorter one
  EXPECT_EQ(nameAt(-1921, 0), "(none)");
}

}  // namespace
