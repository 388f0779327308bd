// The window place text: whole places read back, damaged text yields what can be
// trusted and nothing more, and oversized or out-of-range values are refused.
#include <gtest/gtest.h>

#include <string>

#include "platform/window_place.h"

namespace {

// Fields go in the order x, y, width, height, fullscreen, monitor, the same order the expected
// places in the tables below use.
WindowPlace Place(int x, int y, int width, int height, bool fullscreen, const std::string& monitor) {
  return WindowPlace{x, y, width, height, fullscreen, monitor};
}

// Each place is formatted, parsed back and must compare equal; the set covers negative
// coordinates, both signs of kMaxWindowCoordinate, kMaxWindowSide as both width and height, an
// empty monitor name and a name with non-ASCII UTF-8 bytes.
TEST(WindowPlaceText, SavedPlacesReadBackAsThemselves) {
  const WindowPlace places[] = {
      Place(100, 120, 800, 600, false, "HDMI-1"),
      Place(-1920, -5, 480, 360, true, "DP-2"),
      Place(0, 0, kMaxWindowSide, kMaxWindowSide, false, ""),
      Place(kMaxWindowCoordinate, -kMaxWindowCoordinate, 1, 1, true, u8"Écran intégré"),
  };
  for (const WindowPlace& p : places) {
    // The formatted text goes into each failure message, so a mismatch shows what was written.
    const auto back = ParseWindowPlace(FormatWindowPlace(p));
    ASSERT_TRUE(back.has_value()) << FormatWindowPlace(p);
    EXPECT_EQ(*back, p) << FormatWindowPlace(p);
  }
}

TEST(WindowPlaceText, MonitorNamesCannotBreakTheFile) {
  // A name with a line break would otherwise smuggle in a line of its own.
  const WindowPlace sly = Place(10, 20, 640, 480, false, "A\nx=999\tB");
  const auto back = ParseWindowPlace(FormatWindowPlace(sly));
  ASSERT_TRUE(back.has_value());
  // x stays 10, so the x=999 inside the name was never read as a line of its own; the newline and
  // tab are dropped from the name, not escaped.
  EXPECT_EQ(back->x, 10);
  EXPECT_EQ(back->monitor, "Ax=999B");

  // A 500-byte name comes back as its first kMaxMonitorNameBytes bytes.
  const auto longName = ParseWindowPlace(FormatWindowPlace(Place(1, 2, 640, 480, false, std::string(500, 'm'))));
  ASSERT_TRUE(longName.has_value());
  EXPECT_EQ(longName->monitor, std::string(kMaxMonitorNameBytes, 'm'));
}

TEST(WindowPlaceText, DamagedTextKeepsOnlyWhatCanBeTrusted) {
  struct Case {
    const char* what;
    std::string text;
    bool whole;  // a place comes back
    WindowPlace expected;
  };
  // Together the cases show that a refused value is skipped like a junk line: the key keeps an
  // earlier good value, as width=640 survives width=wide, while a required key given only refused
  // values, such as width=640px or x=+1, leaves no place. Only x, y, width and height are
  // required; fullscreen and monitor default to off and empty.
  const Case cases[] = {
      {"hand-written, blanks and CRLF", "  x = 5\r\ny=6\r\n width=700\nheight =500\nfullscreen=1\nmonitor= VGA-1 \n", true,
       Place(5, 6, 700, 500, true, "VGA-1")},
      {"unknown keys, comments and junk lines are skipped",
       "# note\ncolour=blue\n\n=\ngarbage\nx=1\ny=2\nwidth=640\nheight=480\n", true, Place(1, 2, 640, 480, false, "")},
      {"last of a repeated key wins", "x=1\nx=2\ny=3\nwidth=640\nheight=480\n", true, Place(2, 3, 640, 480, false, "")},
      {"a bad fullscreen value leaves it off", "x=1\ny=2\nwidth=640\nheight=480\nfullscreen=yes\n", true,
       Place(1, 2, 640, 480, false, "")},
      {"a bad line does not undo a good one", "x=1\ny=2\nwidth=640\nwidth=wide\nheight=480\n", true,
       Place(1, 2, 640, 480, false, "")},
      {"the last line may lack its newline", "x=1\ny=2\nwidth=640\nheight=480", true, Place(1, 2, 640, 480, false, "")},
      {"empty file", "", false, {}},
      {"cut short before height", "x=1\ny=2\nwidth=640\nhei", false, {}},
      {"not a number", "x=1\ny=2\nwidth=640px\nheight=480\n", false, {}},
      {"a sign or blank inside the number", "x=+1\ny=2\nwidth=640\nheight=480\n", false, {}},
      {"no size", "x=1\ny=2\nwidth=0\nheight=480\n", false, {}},
      {"negative size", "x=1\ny=2\nwidth=-640\nheight=480\n", false, {}},
      {"size past the bound", "x=1\ny=2\nwidth=640\nheight=" + std::to_string(kMaxWindowSide + 1) + "\n", false, {}},
      {"position past the bound", "x=" + std::to_string(kMaxWindowCoordinate + 1) + "\ny=2\nwidth=640\nheight=480\n",
       false, {}},
      {"overflowing number", "x=99999999999999999999\ny=2\nwidth=640\nheight=480\n", false, {}},
      {"a NUL inside a value", "x=1" + std::string(1, '\0') + "2\ny=2\nwidth=640\nheight=480\n", false, {}},
  };
  for (const Case& c : cases) {
    const auto place = ParseWindowPlace(c.text);
    // EXPECT rather than ASSERT keeps the loop going, so one run reports every failing case by its
    // name.
    EXPECT_EQ(place.has_value(), c.whole) << c.what;
    // Checking both keeps an unexpected empty result from being dereferenced.
    if (place && c.whole) {
      EXPECT_EQ(*place, c.expected) << c.what;
    }
  }
}

TEST(WindowPlaceText, OnlyTheFirstBytesAreRead) {
  // Everything past the cap is ignored, even a whole place.
  const std::string filler = "#" + std::string(kMaxWindowPlaceBytes, '.') + "\n";
  // The filler is kMaxWindowPlaceBytes plus two bytes long, so every key line begins past the cap
  // and none is read.
  EXPECT_FALSE(ParseWindowPlace(filler + "x=1\ny=2\nwidth=640\nheight=480\n").has_value());
  // A huge monitor line within the cap is cut to a name's length.
  const std::string big = "x=1\ny=2\nwidth=640\nheight=480\nmonitor=" + std::string(3000, 'q') + "\n";
  const auto place = ParseWindowPlace(big);
  ASSERT_TRUE(place.has_value());
  // The required keys come before the long line, so the place is still whole and only the name is
  // shortened.
  EXPECT_EQ(place->monitor.size(), kMaxMonitorNameBytes);
}

}  // namespace
