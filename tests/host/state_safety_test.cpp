// The state file among other processes and hostile surroundings: a FIFO in its place is
// passed over at once, temporary files of saves that died are cleared at start, the
// folder lock keeps two savers apart, a fresh file is the owner's alone, and a save that
// fails is said once, with its reason.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>

#include "host/stale_state_temps.h"
#include "host/state_file.h"
#include "host/state_folder_lock.h"
#include "recording_app.h"
#include "support/file_helpers.h"

namespace {

// Runs body in a child process with its standard error going to `errors`; the result
// is the child's exit status, or -1000 when it did not exit (killed by the alarm that
// stands for "blocked").
int InChild(const std::function<int()>& body, const char* errors = "/dev/null") {
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    alarm(10);
    int fd = open(errors, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    _exit(body() & 0xFF);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool BecomeUnprivileged() {
  if (geteuid() != 0) return true;
  return setgid(65534) == 0 && setuid(65534) == 0;
}

class StateSafetyTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    StartApp();
  }
  TempWorkingDir dir;
};

TEST_F(StateSafetyTest, AFifoInPlaceOfTheStateFileIsPassedOverAtOnce) {
  ASSERT_EQ(mkfifo(kStateFileName, 0600), 0);
  const std::string errors = dir.path() + "/errors";
  // Opening a FIFO with no writer for reading would block until the alarm ends the child.
  EXPECT_EQ(InChild([] { return rt_app_LoadState().Length(); }, errors.c_str()), 0);
  EXPECT_EQ(Read(errors), std::string("Zorblat: ") + kStateFileName + " is not a regular file and was not read\n");
}

TEST_F(StateSafetyTest, StartRemovesOnlyStaleTemporaryFilesOfOurOwn) {
  struct Entry {
    const char* name;
    long age;
    bool removed;
  } entries[] = {
      {".corvidstate.Ab3xY9", 3600, true},
      {".corvidstate.Zz0000", kStaleTempSeconds, true},
      {".corvidstate.fresh1", 5, false},              // a save may still be writing it
      {".corvidstate.toolong7", 3600, false},         // not a name mkstemp gives
      {".corvidstate.ab-d_f", 3600, false},
      {".corvidstateXAb3xY9", 3600, false},
      {"other.Ab3xY9", 3600, false},
  };
  const time_t now = std::time(nullptr);
  for (const Entry& e : entries) {
    WriteBytes(e.name, {'1'});
    struct timespec times[2] = {{now - e.age, 0}, {now - e.age, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, e.name, times, 0), 0);
  }
  WriteBytes(kStateFileName, {'7', '|'});
  EXPECT_EQ(rt_app_LoadState().Length(), 2);
  for (const Entry& e : entries) EXPECT_EQ(access(e.name, F_OK) != 0, e.removed) << e.name;
  // An hour on, the once-fresh file has gone stale; a directory of such a name is not
  // ours to remove.
  ASSERT_EQ(mkdir(".corvidstate.Qq1111", 0700), 0);
  EXPECT_EQ(RemoveStaleStateTemps(kStateFileName, now + 3600), 1);
  EXPECT_EQ(access(".corvidstate.fresh1", F_OK), -1);
  EXPECT_EQ(access(".corvidstate.Qq1111", F_OK), 0);
}

TEST_F(StateSafetyTest, TheFolderLockKeepsASecondSaverWaiting) {
  StateFolderLock held(kStateFileName);
  ASSERT_TRUE(held.held());
  // Another process cannot have it while it is held, and gives up after its wait.
  EXPECT_EQ(InChild([] { return StateFolderLock(kStateFileName, 0.2).held() ? 1 : 0; }), 0);
  // A save still goes ahead (late) rather than being lost.
  EXPECT_EQ(InChild([] { return rt_app_SaveState(String("1|")) == 0 ? 0 : 1; }), 0);
  EXPECT_EQ(Read(kStateFileName), "1|");
}

TEST_F(StateSafetyTest, AFreshStateFileIsTheOwnersAloneWhateverTheUmask) {
  mode_t old = umask(022);
  ASSERT_EQ(rt_app_SaveState(String("1|")), 0);
  umask(old);
  struct stat st;
  ASSERT_EQ(stat(kStateFileName, &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(StateSafetyTest, AFailedSaveIsSaidOnceWithItsReason) {
  const std::string errors = dir.path() + "/errors";
  ASSERT_EQ(mkdir("locked", 0555), 0);
  const int status = InChild(
      [] {
        // A folder this process may not write in (file permissions do not bind root).
        if (chdir("locked") != 0 || !BecomeUnprivileged()) return 99;
        int first = rt_app_SaveState(String("1|"));
        int second = rt_app_SaveState(String("2|"));
        return first == -1 && second == -1 ? 0 : 1;
      },
      errors.c_str());
  ASSERT_EQ(status, 0);
  EXPECT_EQ(Read(errors), std::string("Zorblat: could not save the game to ") + kStateFileName +
                              ": Permission denied\n");
}

}  // namespace

namespace {

// Where an install keeps its state cannot always be had; the save then fails with the
// reason the player is told.
TEST(StateSafety, AnUnusableDataFolderFailsWithItsReason) {
  TempWorkingDir dir;
  WriteBytes("a-file", {'x'});
  ASSERT_EQ(symlink((dir.path() + "/nowhere").c_str(), "dangling"), 0);
  struct Case {
    const char* xdg;
    int error;
  } cases[] = {{"a-file", ENOTDIR}, {"dangling", ENOENT}};
  for (const Case& c : cases) {
    const std::string path = StateFilePathFor(true, (dir.path() + "/" + c.xdg).c_str(), nullptr);
    int error = 0;
    EXPECT_EQ(SaveStateFile(path, String("1|"), &error), -1) << c.xdg;
    EXPECT_EQ(error, c.error) << c.xdg << ": " << std::strerror(error);
  }
}

}  // namespace
