// The board's name rule, case by case.
#include <gtest/gtest.h>

#include "player_name.h"

namespace {

TEST(PlayerName, TakesOnlyShortNamesOfTheAllowedCharacters) {
  const struct {
    const char* name;
    bool taken;
  } cases[] = {
      {"Ann", true},
      {"a", true},
      {"Bob the 2nd", true},
      {"x-y_z.w", true},
      {"ABCDEFGHIJKLMNOP", true},    // 16
      {"ABCDEFGHIJKLMNOPQ", false},  // 17
      {"", false},
      {"   ", false},
      {"<script>", false},
      {"a&b", false},
      {"tab\there", false},
      {"new\nline", false},
      {"caf\xc3\xa9", false},  // letters beyond ASCII
      {"nul\0x", true},        // as a C string: "nul"
  };
  for (const auto& c : cases) EXPECT_EQ(IsPlayerName(c.name), c.taken) << '"' << c.name << '"';
  EXPECT_FALSE(IsPlayerName(std::string("nul\0x", 5)));
}

}  // namespace
