// Choosing the gamepad mapping lines GLFW gets: one per controller (the last line for a
// GUID wins), only this platform's, comments and blanks skipped, and the caps on lines
// and controllers said once each.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gamepad_mappings.h"
#include "support/temp_working_dir.h"

namespace {

// Pads n to 24 hex digits after a fixed 8-character head, giving a 32-character GUID; for example
// Guid(1) ends in "0001", and `text` holds those 32 characters plus the terminator.
std::string Guid(int n) {
  char text[40];
  std::snprintf(text, sizeof text, "03000000%024x", n);
  return text;
}

// Builds one mapping line for Guid(n); an empty platform leaves the "platform:" field out
// altogether.
std::string Line(int n, const std::string& name, const std::string& platform = "Linux") {
  std::string line = Guid(n) + "," + name + ",a:b0,b:b1,";
  if (!platform.empty()) line += "platform:" + platform + ",";
  return line;
}

TEST(GamepadMappings, KeepsOneLinePerControllerForThisPlatform) {
  // Mixes a comment, a blank line, a CRLF ending, other platforms' lines, a line that is no
  // mapping, a second line for GUID 1, and a last line with no newline.
  const std::string text = "# a comment\n\n" + Line(1, "First") + "\r\n" + Line(2, "Mac pad", "Mac OS X") + "\n" +
                           Line(3, "No platform", "") + "\n" + Line(1, "First again") + "\n" +
                           "not-a-mapping\n" + Line(4, "Windows pad", "Windows") + "\n" + Line(5, "Last");
  GamepadMappingSet set = SelectGamepadMappings(text);
  // GUID 1's later line replaces the earlier one in its first position, the line without a
  // platform is kept, and every kept line ends in one "\n".
  EXPECT_EQ(set.lines, Line(1, "First again") + "\n" + Line(3, "No platform", "") + "\n" + Line(5, "Last") + "\n");
  EXPECT_EQ(set.controllers, 3);
  EXPECT_FALSE(set.linesCapped);
  EXPECT_FALSE(set.controllersCapped);
}

// After the cap no new GUID is taken, yet the late line for GUID 0 still replaces its earlier one.
TEST(GamepadMappings, CapsControllersButStillTakesLaterLinesForKnownOnes) {
  std::string text;
  for (int n = 0; n < kMaxGamepadControllers + 5; ++n) text += Line(n, "pad") + "\n";
  text += Line(0, "renamed") + "\n";
  GamepadMappingSet set = SelectGamepadMappings(text);
  EXPECT_EQ(set.controllers, kMaxGamepadControllers);
  EXPECT_TRUE(set.controllersCapped);
  EXPECT_EQ(set.lines.substr(0, Line(0, "renamed").size() + 1), Line(0, "renamed") + "\n");
  // Guid(kMaxGamepadControllers) is the first GUID past the cap, so it must not appear at all.
  EXPECT_EQ(set.lines.find(Guid(kMaxGamepadControllers)), std::string::npos);
}

TEST(GamepadMappings, StopsReadingAtTheLineCap) {
  // Blank lines count toward the line cap, so these use it up before the mapping is reached.
  std::string text(kMaxGamepadMappingLines, '\n');
  text += Line(7, "beyond the cap") + "\n";
  GamepadMappingSet set = SelectGamepadMappings(text);
  EXPECT_TRUE(set.linesCapped);
  EXPECT_EQ(set.controllers, 0);
  // One blank line fewer leaves room for the mapping, which is then read.
  EXPECT_TRUE(SelectGamepadMappings(std::string(kMaxGamepadMappingLines - 1, '\n') + Line(7, "x")).controllers == 1);
}

// The file's problems, each said once; a device or an oversized file is not read at all.
TEST(GamepadMappings, NamesEachProblemWithTheFile) {
  TempWorkingDir dir;
  // One byte over the size limit, so the file is refused before its content is looked at.
  std::ofstream("big", std::ios::binary) << std::string(kMaxGamepadMappingBytes + 1, '#');
  // An empty file reads fine but yields no mappings, which is its own problem.
  std::ofstream("empty", std::ios::binary);
  struct Case {
    const char* path;
    const char* says;
  } cases[] = {
      {"/dev/zero", "the gamepad mappings file /dev/zero is not a regular file and was not read"},
      {".", "the gamepad mappings file . is not a regular file and was not read"},
      {"big", "the gamepad mappings file big is larger than 2097152 bytes and was not read"},
      {"absent", "cannot read the gamepad mappings file absent: No such file or directory"},
      {"empty", "cannot use the gamepad mappings in empty"},
  };
  // Every path yields exactly one problem line, never none and never a repeat.
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    AddGamepadMappingsFile(c.path, &problems);
    EXPECT_EQ(problems, std::vector<std::string>{c.says}) << c.path;
  }
}

}  // namespace
