// Where the window's place is kept and how: beside the state file when the game runs
// from its folder, in the user's XDG config folder for an install, owner-only there,
// replaced whole, and never read when damaged or too large.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "host/state_file.h"
#include "host/window_place_store.h"
#include "support/child_process.h"
#include "support/file_helpers.h"

namespace {

WindowPlace SomePlace() {
  WindowPlace p;
  p.x = -300;
  p.y = 40;
  p.width = 1024;
  p.height = 700;
  p.fullscreen = true;
  p.monitor = "HDMI-1";
  return p;
}

std::string WorkingDir() {
  char cwd[4096];
  return getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string();
}

void WriteText(const std::string& path, const std::string& text) {
  WriteBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

TEST(WindowPlaceStore, InstallKeepsItInTheUsersConfigFolder) {
  struct Case {
    bool installed;
    const char* xdgConfigHome;
    const char* home;
    std::string path;
  };
  const std::string name = kWindowPlaceFileName;
  const Case cases[] = {
      // From the tree: beside the state file, in the working directory.
      {false, "/x/config", "/home/ann", name},
      {true, "/x/config", "/home/ann", "/x/config/zorblat/" + name},
      {true, "/x/config/", "/home/ann", "/x/config/zorblat/" + name},
      {true, nullptr, "/home/ann", "/home/ann/.config/zorblat/" + name},
      {true, "relative/config", "/home/ann", "/home/ann/.config/zorblat/" + name},
      {true, "", "/home/ann/", "/home/ann/.config/zorblat/" + name},
      {true, nullptr, nullptr, name},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowPlacePathFor(c.installed, c.xdgConfigHome, c.home), c.path)
        << c.installed << " " << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)");
  }
  // From the tree both files share a folder.
  EXPECT_EQ(WindowPlacePathFor(false, nullptr, nullptr).find('/'), std::string::npos);
  EXPECT_EQ(StateFilePathFor(false, nullptr, nullptr).find('/'), std::string::npos);
}

TEST(WindowPlaceStore, FirstSaveMakesAPrivateFileThatLoadsBack) {
  TempWorkingDir dir;
  const std::string config = WorkingDir() + "/config";
  const std::string path = WindowPlacePathFor(true, config.c_str(), nullptr);

  EXPECT_FALSE(LoadWindowPlace(path).has_value()) << "no file yet";
  ASSERT_EQ(SaveWindowPlace(path, SomePlace()), 0);
  struct stat st;
  ASSERT_EQ(stat((config + "/zorblat").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const auto back = LoadWindowPlace(path);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, SomePlace());

  // The next save replaces it whole, through a temporary file that does not stay.
  WindowPlace moved = SomePlace();
  moved.x = 12;
  moved.fullscreen = false;
  ASSERT_EQ(SaveWindowPlace(path, moved), 0);
  EXPECT_EQ(*LoadWindowPlace(path), moved);
  EXPECT_EQ(ListDir(config + "/zorblat"), std::vector<std::string>{kWindowPlaceFileName});
  EXPECT_EQ(access(kWindowPlaceFileName, F_OK), -1) << "nothing written in the working folder";
}

TEST(WindowPlaceStore, APlaceThatWouldNotReadBackIsNotWritten) {
  TempWorkingDir dir;
  ASSERT_EQ(SaveWindowPlace(kWindowPlaceFileName, SomePlace()), 0);
  WindowPlace broken = SomePlace();
  broken.width = 0;  // what a window of no area would report
  EXPECT_EQ(SaveWindowPlace(kWindowPlaceFileName, broken), -3);
  EXPECT_EQ(*LoadWindowPlace(kWindowPlaceFileName), SomePlace()) << "the last good place stays";
}

TEST(WindowPlaceStore, DamagedOrOversizedFilesAreNotUsed) {
  TempWorkingDir dir;
  const std::string good = "x=1\ny=2\nwidth=640\nheight=480\n";
  struct Case {
    const char* what;
    std::string text;
    bool used;
  };
  const Case cases[] = {
      {"a good file", good, true},
      {"cut short", good.substr(0, good.size() - 5), false},
      {"good, padded to the cap", good + std::string(kMaxWindowPlaceBytes - good.size(), '\n'), true},
      {"one byte past the cap", good + std::string(kMaxWindowPlaceBytes - good.size() + 1, '\n'), false},
      {"binary junk", std::string("\x89PNG\r\n\x1a\n\0\0", 10), false},
  };
  for (const Case& c : cases) {
    WriteText(kWindowPlaceFileName, c.text);
    EXPECT_EQ(LoadWindowPlace(kWindowPlaceFileName).has_value(), c.used) << c.what;
  }
  // A folder in the file's place is not read; a file where its folder should be fails the save.
  ASSERT_EQ(unlink(kWindowPlaceFileName), 0);
  ASSERT_EQ(mkdir(kWindowPlaceFileName, 0700), 0);
  EXPECT_FALSE(LoadWindowPlace(kWindowPlaceFileName).has_value());
  WriteText("blocker", "not a folder");
  EXPECT_EQ(SaveWindowPlace("blocker/zorblat/" + std::string(kWindowPlaceFileName), SomePlace()), -1);
}

// Nothing laid at the file's name is followed: a link is replaced by a private file
// (its target left as it was), and a FIFO is passed over at once, never waited on.
TEST(WindowPlaceStore, ALinkOrFifoAtTheNameIsNeitherFollowedNorWaitedOn) {
  TempWorkingDir dir;
  ASSERT_EQ(symlink("/dev/null", kWindowPlaceFileName), 0);
  ASSERT_EQ(SaveWindowPlace(kWindowPlaceFileName, SomePlace()), 0);
  struct stat st;
  ASSERT_EQ(lstat(kWindowPlaceFileName, &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  ASSERT_EQ(stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(*LoadWindowPlace(kWindowPlaceFileName), SomePlace());

  ASSERT_EQ(unlink(kWindowPlaceFileName), 0);
  ASSERT_EQ(mkfifo(kWindowPlaceFileName, 0600), 0);
  const ChildResult r = RunChild([] {
    alarm(5);  // a load that waits for a writer is ended by SIGALRM
    std::_Exit(LoadWindowPlace(kWindowPlaceFileName).has_value() ? 1 : 0);
  });
  EXPECT_EQ(r.status, 0);
}

}  // namespace
