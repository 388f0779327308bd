// controls.conf as the game reads and writes it: a damaged file loads what it can and
// says which lines it skipped in one line on standard error, never stopping the game;
// a missing file is the defaults without a word; a failed save is told.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "game/controls_file.h"
#include "support/file_helpers.h"

namespace {

void WriteText(const std::string& path, const std::string& text) {
  WriteBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

// The bindings the file gives and what was said on standard error meanwhile.
std::pair<KeyBindings, std::string> Load(const std::string& path) {
  testing::internal::CaptureStderr();
  KeyBindings b = LoadKeyBindingsFile(path);
  return {b, testing::internal::GetCapturedStderr()};
}

int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

TEST(ControlsFile, ADamagedFileLoadsWhatItCanAndNamesTheSkippedLinesOnce) {
  TempWorkingDir dir;
  const std::string path = dir.path() + "/controls.conf";
  std::string text = "fire = F, pad B\n";
  text += "jump = Space\n";                           // 2: unknown action
  text += "left = Q, Warp\n";                         // 3: unknown key
  text += "fire = G\n";                               // 4: duplicate
  text += std::string("\x89PNG\r\n\x1a\n\0\0", 10);  // 5, 6 and 7: binary
  text += "\nright = P\n";                            // 7 ends, 8
  WriteText(path, text);
  const auto [b, said] = Load(path);
  EXPECT_EQ(b.actions[kActionFire].keys[0], 'F');
  EXPECT_EQ(b.actions[kActionFire].padButton, 1);
  EXPECT_EQ(b.actions[kActionRight].keys[0], 'P');
  EXPECT_EQ(b.actions[kActionLeft], DefaultKeyBindings().actions[kActionLeft]);
  EXPECT_EQ(Lines(said), 1) << said;
  for (const char* part : {"controls.conf", "line 2: unknown action \"jump\"", "line 3: unknown key \"Warp\"",
                           "line 4: fire given twice", "line 5: not text", "and 2 more"}) {
    EXPECT_NE(said.find(part), std::string::npos) << part << " in: " << said;
  }
}

TEST(ControlsFile, MissingFileGivesTheDefaultsQuietlyOthersAreTold) {
  TempWorkingDir dir;
  auto [missing, quiet] = Load(dir.path() + "/controls.conf");
  EXPECT_EQ(missing, DefaultKeyBindings());
  EXPECT_EQ(quiet, "");
  ASSERT_EQ(mkdir((dir.path() + "/folder.conf").c_str(), 0700), 0);
  auto [folder, said] = Load(dir.path() + "/folder.conf");
  EXPECT_EQ(folder, DefaultKeyBindings());
  EXPECT_NE(said.find("cannot be read (not a regular file)"), std::string::npos) << said;
  // Too large: the line gives the limit.
  WriteText(dir.path() + "/big.conf", std::string(kMaxControlsBytes + 1, '#'));
  auto [big, told] = Load(dir.path() + "/big.conf");
  EXPECT_EQ(big, DefaultKeyBindings());
  EXPECT_NE(told.find("cannot be read (larger than " + std::to_string(kMaxControlsBytes) + " bytes)"),
            std::string::npos)
      << told;
}

TEST(ControlsFile, SavedBindingsReadBackAndAFailedSaveIsTold) {
  TempWorkingDir dir;
  const std::string path = dir.path() + "/controls.conf";
  const KeyBindings b = AssignKey(AssignPadButton(DefaultKeyBindings(), kActionBack, 4), kActionFire, kSecondKey, 'M');
  ASSERT_TRUE(SaveKeyBindingsFile(path, b));
  auto [read, quiet] = Load(path);
  EXPECT_EQ(read, b);
  EXPECT_EQ(quiet, "");
  ASSERT_EQ(mkdir((dir.path() + "/taken.conf").c_str(), 0700), 0);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(SaveKeyBindingsFile(dir.path() + "/taken.conf", b));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be saved"), std::string::npos);
}

}  // namespace
