// SafeWriteFile: whatever is planted at the name (a link to another file or to a
// device, a FIFO) is replaced by a regular file of the writer's own, never written
// through; a full file system leaves the old file and no temporary behind.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "platform/safe_write.h"
#include "support/child_process.h"
#include "support/file_helpers.h"

namespace {

std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

int Write(const char* path, const std::string& text, mode_t mode, int* error = nullptr) {
  return SafeWriteFile(path, text.data(), text.size(), mode, error);
}

TEST(SafeWrite, WhatIsPlantedAtTheNameIsReplacedNotWrittenThrough) {
  TempWorkingDir dir;
  struct Case {
    const char* what;
    void (*plant)();
    mode_t expectedMode;  // of the file written with mode 0600
  };
  const Case cases[] = {
      {"nothing", [] {}, 0600},
      {"a link to another file",
       [] {
         WriteBytes("other", Bytes("other's"));
         chmod("other", 0644);
         ASSERT_EQ(symlink("other", "name"), 0);
       },
       0600},
      {"a link to /dev/null", [] { ASSERT_EQ(symlink("/dev/null", "name"), 0); }, 0600},
      {"a dangling link", [] { ASSERT_EQ(symlink("nowhere", "name"), 0); }, 0600},
      {"a FIFO", [] { ASSERT_EQ(mkfifo("name", 0666), 0); }, 0600},
      // The owner's own choice for a file of theirs stays.
      {"the user's regular file",
       [] {
         WriteBytes("name", Bytes("old"));
         chmod("name", 0640);
       },
       0640},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.plant();
    ASSERT_EQ(Write("name", "new", 0600), 0);
    struct stat st;
    ASSERT_EQ(lstat("name", &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, c.expectedMode);
    EXPECT_EQ(ReadBytes("name"), Bytes("new"));
    if (access("other", F_OK) == 0) {
      EXPECT_EQ(ReadBytes("other"), Bytes("other's"));
      ASSERT_EQ(stat("other", &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0644u);
      unlink("other");
    }
    EXPECT_EQ(access("nowhere", F_OK), -1) << "a dangling link's target is not made";
    EXPECT_EQ(ListDir("."), std::vector<std::string>{"name"}) << "no temporary file stays";
    unlink("name");
  }
}

TEST(SafeWrite, AFullFileSystemKeepsTheOldFileAndSaysWhy) {
  TempWorkingDir dir;
  for (size_t size : {size_t(100), size_t(200000)}) {
    SCOPED_TRACE(size);
    WriteBytes("name", Bytes("old"));
    const ChildResult r = RunChild([size] {
      // The file-size limit stands in for a full disk: writes past it fail with EFBIG.
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{16, 16};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(100);
      int error = 0;
      const int result = Write("name", std::string(size, '7'), 0600, &error);
      std::_Exit(result == -2 && error == EFBIG ? 0 : 1);
    });
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(ReadBytes("name"), Bytes("old"));
    EXPECT_EQ(ListDir("."), std::vector<std::string>{"name"});
  }
}

}  // namespace
