// The state file: what is written, how it reads back (UTF-8, UTF-16, invalid bytes),
// and that a failed save leaves the previous file untouched.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <algorithm>
#include <functional>

#include "host/state_file.h"
#include "recording_app.h"
#include "support/file_helpers.h"

namespace {

std::vector<Char> Chars(const String& s) { return std::vector<Char>(s.Data(), s.Data() + s.Length()); }

std::vector<unsigned char> Bytes(const char* text) {
  return std::vector<unsigned char>(text, text + std::char_traits<char>::length(text));
}

// Runs body in a child process; its result is the child's exit status (low 8 bits).
int InChild(const std::function<int()>& body) {
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) _exit(body() & 0xFF);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
}

// File permissions do not bind root, so a child that must be refused drops to nobody.
bool BecomeUnprivileged() {
  if (geteuid() != 0) return true;
  return setgid(65534) == 0 && setuid(65534) == 0;
}

class StateFileTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    StartApp();
  }
  TempWorkingDir dir;
};

TEST_F(StateFileTest, SavedTextIsStoredAsUtf8AndLoadsBack) {
  struct Case {
    const char* name;
    std::vector<Char> text;
    std::vector<unsigned char> bytes;
  };
  const Case cases[] = {
      {"digits and separators, one byte each", {'1', '2', '|', '-', '5', '|'}, Bytes("12|-5|")},
      {"two-byte characters", {0xE9, 0x7FF}, {0xC3, 0xA9, 0xDF, 0xBF}},
      {"three-byte characters", {0x800, 0x20AC, 0xFFFF}, {0xE0, 0xA0, 0x80, 0xE2, 0x82, 0xAC, 0xEF, 0xBF, 0xBF}},
      {"empty", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    String text(c.text.data(), static_cast<int>(c.text.size()));
    EXPECT_EQ(rt_app_SaveState(text), 0);
    EXPECT_EQ(ReadBytes(kStateFileName), c.bytes);
    EXPECT_EQ(Chars(rt_app_LoadState()), c.text);
    EXPECT_EQ(ListDir("."), std::vector<std::string>{kStateFileName});
  }
}

TEST_F(StateFileTest, AMissingStateFileLoadsAsEmpty) {
  EXPECT_EQ(rt_app_LoadState().Length(), 0);
}

// A state text is a few hundred bytes; anything past the limit is not read at all, even
// a file that never ends.
TEST_F(StateFileTest, StateFilesOverTheSizeLimitLoadAsEmpty) {
  struct Case {
    const char* name;
    size_t size;
    bool loads;
  } cases[] = {
      {"exactly the limit", kMaxStateFileBytes, true},
      {"one byte over", kMaxStateFileBytes + 1, false},
      {"fifty megabytes", 50u * 1024 * 1024, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FILE* f = std::fopen(kStateFileName, "wb");
    ASSERT_NE(f, nullptr);
    std::vector<char> block(1024 * 1024, '7');
    for (size_t left = c.size; left > 0;) {
      size_t n = std::min(left, block.size());
      ASSERT_EQ(std::fwrite(block.data(), 1, n, f), n);
      left -= n;
    }
    std::fclose(f);
    testing::internal::CaptureStderr();
    String loaded = rt_app_LoadState();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(static_cast<size_t>(loaded.Length()), c.loads ? c.size : 0u);
    // A file passed over is named once on standard error; one that is read, never.
    EXPECT_EQ(said, c.loads ? "" : std::string("Zorblat: ") + kStateFileName + " is larger than 1048576 bytes and was not read\n");
    if (c.loads) {
      EXPECT_EQ(loaded[static_cast<int>(c.size) - 1], '7');
    }
  }
  unlink(kStateFileName);
  ASSERT_EQ(symlink("/dev/zero", kStateFileName), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(rt_app_LoadState().Length(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("was not read"), std::string::npos);
  unlink(kStateFileName);
}

TEST_F(StateFileTest, StateFilesInOtherEncodingsLoadAsTheyShould) {
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    std::vector<Char> text;
    bool invalidMessage;
  };
  std::vector<unsigned char> twoBlocks(8192, 'a');
  const Case cases[] = {
      {"UTF-16 little-endian", {0xFF, 0xFE, '1', 0, '|', 0, '2', 0, '|', 0}, {'1', '|', '2', '|'}, false},
      {"UTF-16 big-endian, odd last byte dropped", {0xFE, 0xFF, 0x20, 0xAC, '|'}, {0x20AC}, false},
      {"UTF-8 byte-order mark only", {0xEF, 0xBB, 0xBF}, {}, false},
      {"UTF-16 byte-order mark only", {0xFE, 0xFF}, {}, false},
      {"UTF-8 after a byte-order mark", {0xEF, 0xBB, 0xBF, 'a', 0xC3, 0xA9}, {'a', 0xE9}, false},
      {"two-byte sequence", {0xC3, 0xA9}, {0xE9}, false},
      {"lone 8-bit byte kept as is", {0xE9}, {0xE9}, true},
      {"four-byte sequence kept byte for byte", {'a', 0xF0, 0x9F, 0x98, 0x80}, {'a', 0xF0, 0x9F, 0x98, 0x80}, true},
      {"sequence cut off at the end", {'a', 0xE2, 0x82}, {'a', 0xE2, 0x82}, true},
      {"exact multiple of the read block", twoBlocks, std::vector<Char>(8192, 'a'), false},
      {"empty file", {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(kStateFileName, c.bytes);
    testing::internal::CaptureStdout();
    String loaded = rt_app_LoadState();
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Chars(loaded), c.text);
    EXPECT_EQ(printed, c.invalidMessage ? "Invalid UTF-8!\n" : "");
  }
}

// A save that cannot complete keeps the previous state: no partial file, no leftovers.
TEST_F(StateFileTest, ARefusedSaveLeavesThePreviousFileAlone) {
  struct Case {
    const char* name;
    mode_t dirMode;
    mode_t fileMode;
  };
  const Case cases[] = {
      {"directory not writable", 0555, 0644},
      {"state file read-only", 0777, 0444},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(kStateFileName, Bytes("old"));
    chmod(kStateFileName, c.fileMode);
    chmod(".", c.dirMode);

    int result = InChild([] {
      if (!BecomeUnprivileged()) return 100;
      return rt_app_SaveState(String("new state"));
    });

    chmod(".", 0700);
    EXPECT_EQ(result, -1 & 0xFF);
    EXPECT_EQ(ReadBytes(kStateFileName), Bytes("old"));
    EXPECT_EQ(ListDir("."), std::vector<std::string>{kStateFileName});
    unlink(kStateFileName);
  }
}

TEST_F(StateFileTest, AShortWriteReturnsMinusTwoAndKeepsThePreviousFile) {
  // The file-size limit makes writes fail part-way: a small text fails when the
  // stream's buffer is flushed, a large one already in the write itself.
  const int sizes[] = {100, 100000};
  for (int size : sizes) {
    SCOPED_TRACE(size);
    WriteBytes(kStateFileName, Bytes("old"));

    int result = InChild([size] {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{16, 16};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 100;
      std::vector<Char> text(size, '7');
      return rt_app_SaveState(String(text.data(), size));
    });

    EXPECT_EQ(result, -2 & 0xFF);
    EXPECT_EQ(ReadBytes(kStateFileName), Bytes("old"));
    EXPECT_EQ(ListDir("."), std::vector<std::string>{kStateFileName});
  }
}

TEST_F(StateFileTest, ASaveKeepsTheModeOfTheFileItReplaces) {
  WriteBytes(kStateFileName, Bytes("old"));
  chmod(kStateFileName, 0600);
  ASSERT_EQ(rt_app_SaveState(String("new")), 0);
  struct stat st;
  ASSERT_EQ(stat(kStateFileName, &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadBytes(kStateFileName), Bytes("new"));
}

TEST_F(StateFileTest, LoadStringReadsThroughTheDataPathRules) {
  mkdir("data", 0755);
  WriteBytes("data/words.txt", {'h', 'i', 0xC3, 0xA9});
  WriteBytes("words.txt", Bytes("top"));
  EXPECT_EQ(Chars(app->LoadString(String("corvid://data/words.txt"))), (std::vector<Char>{'h', 'i', 0xE9}));
  EXPECT_EQ(Chars(app->LoadString(String("./words.txt"))), (std::vector<Char>{'t', 'o', 'p'}));
  EXPECT_EQ(app->LoadString(String("corvid://data/missing.txt")).Length(), 0);
  EXPECT_EQ(app->LoadString(String("corvid://cache/words.txt")).Length(), 0);
  // A FIFO is passed over at once: a load that waits for a writer is ended by SIGALRM.
  ASSERT_EQ(mkfifo("data/fifo.txt", 0600), 0);
  EXPECT_EQ(InChild([this] {
              alarm(5);
              return app->LoadString(String("corvid://data/fifo.txt")).Length();
            }),
            0);
}

}  // namespace
