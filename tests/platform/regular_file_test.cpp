// ReadRegularFile: only a regular file is read, never blocking on a FIFO or reading a
// device without end, and only up to its limit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/regular_file.h"
#include "support/temp_working_dir.h"

namespace {

void Write(const char* path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(RegularFile, ReadsARegularFileUpToItsLimit) {
  TempWorkingDir dir;
  struct Case {
    const char* what;
    size_t size;
    size_t limit;
    RegularFileStatus status;
  } cases[] = {
      {"empty", 0, 16, RegularFileStatus::kRead},
      {"one under the limit", 15, 16, RegularFileStatus::kRead},
      {"exactly the limit", 16, 16, RegularFileStatus::kRead},
      {"one over the limit", 17, 16, RegularFileStatus::kTooLarge},
      {"several reads' worth", 100000, 100000, RegularFileStatus::kRead},
  };
  for (const Case& c : cases) {
    std::string bytes(c.size, 'x');
    for (size_t i = 0; i < c.size; ++i) bytes[i] = static_cast<char>('a' + i % 26);
    Write("f", bytes);
    RegularFile file = ReadRegularFile("f", c.limit);
    EXPECT_EQ(file.status, c.status) << c.what;
    EXPECT_EQ(file.bytes, c.status == RegularFileStatus::kRead ? bytes : "") << c.what;
  }
}

// Each of these would block or read without end if opened and read like a file.
TEST(RegularFile, RefusesWhatIsNotARegularFileWithoutBlocking) {
  TempWorkingDir dir;
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  ASSERT_EQ(mkdir("folder", 0700), 0);
  ASSERT_EQ(symlink("fifo", "link-to-fifo"), 0);
  for (const char* path : {"fifo", "/dev/zero", "folder", "link-to-fifo"}) {
    RegularFile file = ReadRegularFile(path, 1024);
    EXPECT_EQ(file.status, RegularFileStatus::kNotRegular) << path;
    EXPECT_TRUE(file.bytes.empty()) << path;
  }
}

TEST(RegularFile, TellsAMissingFileFromAnUnreadableOne) {
  TempWorkingDir dir;
  ASSERT_EQ(symlink("nowhere", "dangling"), 0);
  EXPECT_EQ(ReadRegularFile("absent", 10).status, RegularFileStatus::kMissing);
  EXPECT_EQ(ReadRegularFile("dangling", 10).status, RegularFileStatus::kMissing);
  Write("locked", "x");
  chmod("locked", 0);
  if (geteuid() != 0) {
    RegularFile file = ReadRegularFile("locked", 10);
    EXPECT_EQ(file.status, RegularFileStatus::kFailed);
    EXPECT_EQ(file.error, EACCES);
  }
}

// What a message says when nothing was read: the reason, with the limit when too large.
TEST(RegularFile, AProblemSaysWhyTheFileWasNotRead) {
  TempWorkingDir dir;
  Write("big", std::string(17, 'x'));
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  const struct Case {
    const char* path;
    std::string problem;
  } cases[] = {
      {"big", "larger than 16 bytes"},
      {"fifo", "not a regular file"},
      {"absent", "No such file or directory"},
      {"big/below", "Not a directory"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RegularFileProblem(ReadRegularFile(c.path, 16), 16), c.problem) << c.path;
  }
  Write("small", "x");
  EXPECT_EQ(RegularFileProblem(ReadRegularFile("small", 16), 16), "");
}

}  // namespace
