// Where the state file lives: the working directory when the game runs from a folder
// holding data/, the user's XDG data folder when it runs from an install, made on
// the first save with owner-only folders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/state_file.h"
#include "platform/data_path.h"
#include "support/file_helpers.h"

namespace {

TEST(StateLocation, InstallKeepsStateInTheUsersDataFolder) {
  struct Case {
    bool installed;
    const char* xdgDataHome;
    const char* home;
    std::string path;
  };
  const std::string name = kStateFileName;
  const Case cases[] = {
      {false, "/x/data", "/home/ann", name},
      {true, "/x/data", "/home/ann", "/x/data/zorblat/" + name},
      {true, nullptr, "/home/ann", "/home/ann/.local/share/zorblat/" + name},
      // Nowhere else to go: the working directory, as without an install.
      {true, nullptr, nullptr, name},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StateFilePathFor(c.installed, c.xdgDataHome, c.home), c.path) << c.installed << " " << c.path;
  }
}

TEST(StateLocation, FirstSaveMakesThePrivateFolderAndLoadsBack) {
  TempWorkingDir dir;
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  std::string xdg = std::string(cwd) + "/xdg";
  std::string path = StateFilePathFor(true, xdg.c_str(), nullptr);

  ASSERT_EQ(SaveStateFile(path, String("hiscore=42")), 0);
  struct stat st;
  ASSERT_EQ(stat((xdg + "/zorblat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(PathToUtf8(LoadTextFile(path.c_str())), "hiscore=42");
  EXPECT_EQ(access(kStateFileName, F_OK), -1) << "nothing written in the working folder";

  // A second save replaces the first through the same atomic path, keeping a mode
  // the owner chose.
  chmod(path.c_str(), 0640);
  ASSERT_EQ(SaveStateFile(path, String("hiscore=43")), 0);
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(PathToUtf8(LoadTextFile(path.c_str())), "hiscore=43");
  EXPECT_EQ(ListDir(xdg + "/zorblat").size(), 1u) << "no temporary file left behind";
}

TEST(StateLocation, SaveFailsWhenTheFolderCannotBeMade) {
  TempWorkingDir dir;
  WriteBytes("blocker", {'x'});
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  std::string path = StateFilePathFor(true, (std::string(cwd) + "/blocker").c_str(), nullptr);
  EXPECT_EQ(SaveStateFile(path, String("a")), -1);
}

}  // namespace
