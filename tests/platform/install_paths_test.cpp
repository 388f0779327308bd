// Install locations: the data folder derived from the executable's path, the
// user's state folder from the XDG variables, and the folders made for it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/install_paths.h"
#include "support/file_helpers.h"

namespace {

TEST(InstallPaths, DataFolderBelongsToTheExecutablesPrefix) {
  struct Case {
    const char* executable;
    const char* data;
  };
  const Case cases[] = {
      {"/usr/bin/zorblat", "/usr/share/zorblat/data/"},
      {"/usr/games/zorblat", "/usr/share/zorblat/data/"},
      {"/home/ann/opt/zorblat-1.0/bin/zorblat", "/home/ann/opt/zorblat-1.0/share/zorblat/data/"},
      // A prefix of "/" itself: /bin/zorblat reads /share/zorblat/data/.
      {"/bin/zorblat", "/share/zorblat/data/"},
      // Too short to hold a prefix, or no path at all.
      {"/zorblat", ""},
      {"zorblat", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(InstallDataFolderFor(c.executable), c.data) << c.executable;
}

TEST(InstallPaths, StateFolderFollowsTheXdgRules) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* folder;
  };
  const Case cases[] = {
      {"/home/ann/.data", "/home/ann", "/home/ann/.data/zorblat/"},
      {"/home/ann/.data/", "/home/ann", "/home/ann/.data/zorblat/"},
      {nullptr, "/home/ann", "/home/ann/.local/share/zorblat/"},
      {"", "/home/ann", "/home/ann/.local/share/zorblat/"},
      // A relative XDG_DATA_HOME is invalid and ignored.
      {"relative/data", "/home/ann", "/home/ann/.local/share/zorblat/"},
      {nullptr, nullptr, ""},
      {nullptr, "not/absolute", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UserStateFolder(c.xdgDataHome, c.home), c.folder)
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

TEST(InstallPaths, MakeFoldersCreatesMissingPartsOwnerOnly) {
  TempWorkingDir dir;
  mkdir("existing", 0755);
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  std::string deep = std::string(cwd) + "/existing/a/b/";
  ASSERT_TRUE(MakeFolders(deep));
  struct stat st;
  ASSERT_EQ(stat("existing/a/b", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(stat("existing", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0755u) << "a folder that existed keeps its mode";
  EXPECT_TRUE(MakeFolders(deep)) << "existing folders are fine";

  WriteBytes("plain", {'x'});
  EXPECT_FALSE(MakeFolders(std::string(cwd) + "/plain/sub"));
  EXPECT_FALSE(MakeFolders(""));
}

}  // namespace
