// Where controls.conf is kept and how: the config folder's rules (shared with the
// window's place), saving that replaces the file whole and makes the folders, and
// reading that refuses what is not a small regular file; a replay's text standing in
// for the file while it plays, and a recording's read handed to the next load.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "host/config_folder.h"
#include "host/controls_store.h"
#include "support/file_helpers.h"
#include "support/temp_working_dir.h"

namespace {

TEST(ControlsStore, BesideTheStateFileFromTheTreeInTheConfigFolderForAnInstall) {
  const struct {
    bool installed;
    const char* xdgConfigHome;
    const char* home;
    std::string path;
  } cases[] = {
      {false, "/xdg", "/home/p", "controls.conf"},
      {true, "/xdg", "/home/p", "/xdg/zorblat/controls.conf"},
      {true, "/xdg/", "/home/p", "/xdg/zorblat/controls.conf"},
      {true, "relative", "/home/p", "/home/p/.config/zorblat/controls.conf"},
      {true, nullptr, "/home/p", "/home/p/.config/zorblat/controls.conf"},
      {true, nullptr, nullptr, "controls.conf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConfigFilePathFor(kControlsFileName, c.installed, c.xdgConfigHome, c.home), c.path)
        << c.installed << " " << (c.xdgConfigHome ? c.xdgConfigHome : "-") << " " << (c.home ? c.home : "-");
  }
}

TEST(ControlsStore, SavingReplacesTheFileWholeAndMakesItsFolders) {
  TempWorkingDir dir;
  const std::string path = dir.path() + "/config/zorblat/" + kControlsFileName;
  ASSERT_EQ(SaveControlsText(path, "fire = F\n"), 0);
  ASSERT_EQ(SaveControlsText(path, "fire = G\n"), 0);
  const RegularFile read = LoadControlsText(path, 1024);
  EXPECT_EQ(read.status, RegularFileStatus::kRead);
  EXPECT_EQ(read.bytes, "fire = G\n");
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // a fresh file is the owner's alone
  // No temporary file is left beside it.
  EXPECT_EQ(ListDir(dir.path() + "/config/zorblat"), std::vector<std::string>{kControlsFileName});
}

TEST(ControlsStore, WhatIsNotASmallRegularFileIsNotRead) {
  TempWorkingDir dir;
  const std::string fifo = dir.path() + "/fifo.conf";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(LoadControlsText(fifo, 1024).status, RegularFileStatus::kNotRegular);
  EXPECT_EQ(LoadControlsText(dir.path() + "/none.conf", 1024).status, RegularFileStatus::kMissing);
  ASSERT_EQ(SaveControlsText(dir.path() + "/big.conf", std::string(2000, '#')), 0);
  EXPECT_EQ(LoadControlsText(dir.path() + "/big.conf", 1024).status, RegularFileStatus::kTooLarge);
  // A folder in the file's place cannot be replaced.
  ASSERT_EQ(mkdir((dir.path() + "/taken.conf").c_str(), 0700), 0);
  EXPECT_NE(SaveControlsText(dir.path() + "/taken.conf", "fire = F\n"), 0);
}

// While a replay plays, loads get its text (held to the load's limit as the file
// would be) and saves report success but write nothing; afterwards the file is back.
TEST(ControlsStore, APlaybacksTextStandsInForTheFileAndSavesWriteNothing) {
  TempWorkingDir dir;
  const std::string path = dir.path() + "/" + kControlsFileName;
  ASSERT_EQ(SaveControlsText(path, "fire = G\n"), 0);
  PlayControlsText("fire = F\n");
  const RegularFile read = LoadControlsText(path, 1024);
  EXPECT_EQ(read.status, RegularFileStatus::kRead);
  EXPECT_EQ(read.bytes, "fire = F\n");
  EXPECT_EQ(LoadControlsText(path, 4).status, RegularFileStatus::kTooLarge);
  EXPECT_EQ(SaveControlsText(path, "fire = H\n"), 0);
  EXPECT_EQ(SaveControlsText(dir.path() + "/other.conf", "fire = H\n"), 0);
  EndControlsPlayback();
  EXPECT_EQ(LoadControlsText(path, 1024).bytes, "fire = G\n");
  EXPECT_EQ(ListDir(dir.path()), std::vector<std::string>{kControlsFileName});
}

// A recording's read serves the one load after it, whatever the file became meanwhile;
// a read nobody took is dropped.
TEST(ControlsStore, AHandedOverReadServesOneLoad) {
  TempWorkingDir dir;
  const std::string path = dir.path() + "/" + kControlsFileName;
  ASSERT_EQ(SaveControlsText(path, "fire = F\n"), 0);
  HandOverControlsRead(LoadControlsText(path, kControlsKeptBytes));
  ASSERT_EQ(SaveControlsText(path, "fire = G\n"), 0);
  EXPECT_EQ(LoadControlsText(path, 1024).bytes, "fire = F\n");
  EXPECT_EQ(LoadControlsText(path, 1024).bytes, "fire = G\n");

  HandOverControlsRead(LoadControlsText(path, kControlsKeptBytes));
  EXPECT_EQ(LoadControlsText(path, 4).status, RegularFileStatus::kTooLarge);  // the load's own limit holds

  HandOverControlsRead(LoadControlsText(path, kControlsKeptBytes));
  DropControlsHandOver();
  ASSERT_EQ(SaveControlsText(path, "fire = H\n"), 0);
  EXPECT_EQ(LoadControlsText(path, 1024).bytes, "fire = H\n");
}

}  // namespace
