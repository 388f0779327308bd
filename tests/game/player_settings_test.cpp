// settings.conf's text and the settings file: each volume read or, when its value is
// bad, kept at 100 with the file and line told on standard error in one line; the text
// written is read back the same, so the settings survive a restart.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "game/player_settings.h"
#include "game/settings_file.h"
#include "support/file_helpers.h"
#include "support/temp_working_dir.h"

namespace {

TEST(PlayerSettingsText, EachVolumeIsReadOrFallsBackToFullWithItsLine) {
  const struct {
    const char* text;
    int music, effects;
    const char* problem;  // "" when none
  } cases[] = {
      {"", 100, 100, ""},
      {"music_volume = 40\neffects_volume=0\n", 40, 0, ""},
      {"# comment\n\n  effects_volume =\t55  \r\n", 100, 55, ""},
      {"music_volume = 101\n", 100, 100, "line 1: music_volume \"101\" is not a whole number from 0 to 100; 100 is used"},
      {"effects_volume = -5\n", 100, 100, "line 1: effects_volume \"-5\""},
      {"effects_volume = 4O\n", 100, 100, "line 1: effects_volume \"4O\""},
      {"effects_volume =\n", 100, 100, "line 1: effects_volume \"\""},
      {"effects_volume = 12.5\n", 100, 100, "line 1: effects_volume \"12.5\""},
      {"music_volume = 20\nmusic_volume = 30\n", 20, 100, "line 2: music_volume given twice"},
      {"music_volume 20\n", 100, 100, "line 1: no \"=\""},
      {"volume = 20\neffects_volume = 7\n", 100, 7, "line 1: unknown setting \"volume\""},
  };
  for (const auto& c : cases) {
    std::vector<ConfProblem> problems;
    const PlayerSettings s = ParsePlayerSettings(c.text, &problems);
    EXPECT_EQ(s.musicVolume, c.music) << c.text;
    EXPECT_EQ(s.effectsVolume, c.effects) << c.text;
    const std::string told = ConfProblemsText(problems);
    // An empty expected problem means that the joined report must be empty, not just that it
    // starts with nothing.
    if (*c.problem == '\0') {
      EXPECT_EQ(told, "") << c.text;
    } else {
      // rfind with position 0 returns 0 only when told starts with c.problem; a match anywhere
      // later, or no match, gives another value and fails.
      EXPECT_EQ(told.rfind(c.problem, 0), 0u) << c.text << " told: " << told;
    }
  }
}

// Only the lowercase words yes and no are taken; "Yes", "1" and an empty value all fall back to
// false. A repeat keeps the first value, so the last case stays true.
TEST(PlayerSettingsText, TheFlashingSwitchIsYesOrNoAndOtherwiseNo) {
  const struct {
    const char* text;
    bool reduce;
    const char* problem;  // "" when none
  } cases[] = {
      {"", false, ""},
      {"reduce_flashing = yes\n", true, ""},
      {"reduce_flashing=no\n", false, ""},
      {"music_volume = 50\nreduce_flashing = Yes\n", false,
       "line 2: reduce_flashing \"Yes\" is not yes or no; no is used"},
      {"reduce_flashing = 1\n", false, "line 1: reduce_flashing \"1\""},
      {"reduce_flashing =\n", false, "line 1: reduce_flashing \"\""},
      {"reduce_flashing = yes\nreduce_flashing = no\n", true, "line 2: reduce_flashing given twice"},
  };
  for (const auto& c : cases) {
    std::vector<ConfProblem> problems;
    const PlayerSettings s = ParsePlayerSettings(c.text, &problems);
    EXPECT_EQ(s.reduceFlashing, c.reduce) << c.text;
    const std::string told = ConfProblemsText(problems);
    if (*c.problem == '\0') {
      EXPECT_EQ(told, "") << c.text;
    } else {
      EXPECT_EQ(told.rfind(c.problem, 0), 0u) << c.text << " told: " << told;
    }
  }
}

// For each of the four settings, formatting and then parsing must give back an equal value with no
// problems; this is what lets saved settings survive a restart.
TEST(PlayerSettingsText, WrittenTextReadsBackTheSame) {
  for (const PlayerSettings s : {PlayerSettings{}, PlayerSettings{0, 0}, PlayerSettings{40, 70},
                                 PlayerSettings{100, 100, true}}) {
    std::vector<ConfProblem> problems;
    EXPECT_EQ(ParsePlayerSettings(FormatPlayerSettings(s), &problems), s) << FormatPlayerSettings(s);
    EXPECT_TRUE(problems.empty());
  }
  // One find over the whole string checks the spaced "key = value" form, and that music comes
  // directly before effects.
  EXPECT_NE(FormatPlayerSettings(PlayerSettings{40, 70}).find("music_volume = 40\neffects_volume = 70\n"),
            std::string::npos);
  EXPECT_NE(FormatPlayerSettings(PlayerSettings{40, 70, true}).find("reduce_flashing = yes\n"), std::string::npos);
}

// The steps move by 10 and are clamped to 0..100: 100 up stays 100, 100 down gives 90, and 5 down
// gives 0, not -5. VolumeShare maps 0..100 onto 0..1 and caps larger values, so 250 gives 1.0.
TEST(PlayerSettingsText, VolumeStepsStayWithinTheRange) {
  EXPECT_EQ(SteppedVolume(100, 1), 100);
  EXPECT_EQ(SteppedVolume(100, -1), 90);
  EXPECT_EQ(SteppedVolume(5, -1), 0);
  EXPECT_EQ(SteppedVolume(0, -1), 0);
  EXPECT_FLOAT_EQ(VolumeShare(40), 0.4f);
  EXPECT_FLOAT_EQ(VolumeShare(250), 1.0f);
}

// The folder "sub" does not exist in the fresh directory, so the save must create it before
// writing.
TEST(SettingsFile, SavedSettingsAreWhatTheNextRunLoads) {
  TempWorkingDir dir;
  const std::string path = dir.path() + "/sub/settings.conf";
  // Capturing starts before the first load, so any message about the missing file would fail the
  // empty check at the end.
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadPlayerSettingsFile(path), PlayerSettings{});  // no file yet: quietly the defaults
  ASSERT_TRUE(SavePlayerSettingsFile(path, PlayerSettings{30, 0}));
  EXPECT_EQ(LoadPlayerSettingsFile(path), (PlayerSettings{30, 0}));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(SettingsFile, ABadValueIsToldOnceNamingTheFileAndLine) {
  TempWorkingDir dir;
  const std::string path = dir.path() + "/settings.conf";
  const std::string text = "music_volume = 50\n# loud\neffects_volume = loud\n";
  WriteBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
  testing::internal::CaptureStderr();
  const PlayerSettings s = LoadPlayerSettingsFile(path);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(s, (PlayerSettings{50, 100}));
  // Exactly one newline means the one bad value gave exactly one line on standard error.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(path + ": line 3: effects_volume \"loud\""), std::string::npos) << said;
  EXPECT_NE(said.find("100 is used"), std::string::npos) << said;
}

TEST(SettingsFile, AFifoOrLinkIsNotReadAndAFailedSaveIsTold) {
  TempWorkingDir dir;
  const std::string fifo = dir.path() + "/fifo.conf";
  // Opening a FIFO for reading blocks until a writer appears, so the loader has to reject it
  // before opening it, or this test would hang.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string file = dir.path() + "/file.conf", link = dir.path() + "/link.conf";
  WriteBytes(file, {'m', 'u', 's', 'i', 'c', '_', 'v', 'o', 'l', 'u', 'm', 'e', '=', '5', '\n'});
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadPlayerSettingsFile(fifo), PlayerSettings{});  // and does not hang on it
  EXPECT_EQ(LoadPlayerSettingsFile(link), PlayerSettings{});
  EXPECT_EQ(LoadPlayerSettingsFile(file).musicVolume, 5);
  // A file where its folder should be: nothing can be written below it.
  EXPECT_FALSE(SavePlayerSettingsFile(file + "/inside/settings.conf", PlayerSettings{}));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("fifo.conf cannot be read (not a regular file)"), std::string::npos) << said;
  EXPECT_NE(said.find("link.conf cannot be read (not a regular file)"), std::string::npos) << said;
  // The failed save also reports on standard error, besides returning false.
  EXPECT_NE(said.find("the settings could not be saved"), std::string::npos) << said;
}

}  // namespace
