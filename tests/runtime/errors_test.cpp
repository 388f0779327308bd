// Console lines, runtime errors and the debugger protocol. Paths that end the process
// run in a forked child with a scripted standard input.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/child_process.h"
#include "runtime/errors.h"
#include "runtime/gc.h"
#include "runtime/string.h"

namespace {

// Each Error prints the banner to standard output and the position to standard error, once per
// stop.
const char kBanner[] = "Corvid Runtime Error : x\n\n";  // message line, empty trace line
const char kPosition[] = "{{~~(null)~~}}\n\n";          // position line, empty trace line

// Builds the expected output for cases where the error is shown several times.
std::string Times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Only the low byte is kept: 0x141 gives 'A' and 0xFF31 gives '1'.
TEST(ErrorsTest, PrintWritesTheLowByteOfEachCharacterAsOneLine) {
  const char16_t text[] = {0x141, u'z', 0xFF31, u'!'};
  testing::internal::CaptureStdout();
  Print(String(text, 4));
  DebugLog(String("log line"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Az1!\nlog line\n");
}

TEST(ErrorsTest, AnEmptyErrorEndsTheProcessQuietlyWithStatusZero) {
  ChildResult r = RunChild([] { Error(String()); });
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

// Status 255 is how an exit code of -1 reads back from the child.
TEST(ErrorsTest, AnErrorWithoutADebuggerPrintsTheBannerAndExitsWithMinusOne) {
  ChildResult r = RunChild([] { Error(String("x")); });
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.out, kBanner);
  EXPECT_EQ(r.err, kPosition);
}

// The second argument to RunChild is the child's standard input. q quits with 0, end of input
// exits with 255, and each of r, e, l and s lets the program go on, so the error shows again. In
// "r\ne\nl\ns\n" four resumes plus the first stop give 5 banners. An unknown line is echoed
// between question marks.
TEST(ErrorsTest, DebuggerCommandsAfterAnError) {
  struct Case {
    const char* input;
    int status;
    int banners;  // the error repeats each time the debugger lets the program go on
    const char* extra_out;
  } cases[] = {
      {"q\n", 0, 1, ""},
      {"?\n", 255, 1, ""},        // ignored, then end of input
      {"?\nq\n", 0, 1, ""},
      {"r\nq\n", 0, 2, ""},
      {"r\ne\nl\ns\n", 255, 5, ""},
      {"q", 255, 1, ""},          // a line without its newline
      {"zz\n", 255, 1, "????? zz ?????"},
      {"\n", 255, 1, "?????  ?????"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    ChildResult r = RunChild([] { Error(String("x")); }, c.input);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, Times(kBanner, c.banners) + c.extra_out);
    EXPECT_EQ(r.err, Times(kPosition, c.banners));
  }
}

// Both values start at 7, which shows that each command overwrites them.
TEST(ErrorsTest, SteppingCommandsSetTheDebuggerState) {
  struct Case {
    const char* input;
    int suspend, stepmode;
  } cases[] = {{"e\n", 1, 'e'}, {"l\n", 0, 'l'}, {"r\n", 0, 0}, {"s\n", 1, 's'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    ChildResult r = RunChild(
        [] {
          dbg_suspend = 7;
          dbg_stepmode = 7;
          dbg_stop();
          std::printf("%d %d", dbg_suspend, dbg_stepmode);
          std::exit(0);
        },
        c.input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::to_string(c.suspend) + " " + std::to_string(c.stepmode));
  }
}

// "@" followed by an object's address prints "+Object" to standard error, and "@0" prints an empty
// line.
TEST(ErrorsTest, TheDebuggerDescribesAnObjectByAddress) {
  Object* obj = gc_new<Object>();
  char command[64];
  std::snprintf(command, sizeof command, "@%p\n@0\nq\n", static_cast<void*>(obj));
  ChildResult r = RunChild([] { dbg_stop(); }, command);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, std::string(kPosition) + "+Object\n" + "\n");
}

// sighandler turns each signal into a runtime error with its text. SIGUSR1 has no text of its own
// and falls to "Unknown signal".
TEST(ErrorsTest, FatalSignalsBecomeRuntimeErrors) {
  struct Case {
    int signal;
    const char* text;
  } cases[] = {
      {SIGILL, "Illegal instruction"},
      {SIGFPE, "Floating point exception"},
      {SIGSEGV, "Memory access violation"},
      {SIGUSR1, "Unknown signal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int sig = c.signal;
    ChildResult r = RunChild([sig] {
      std::signal(sig, sighandler);
      std::raise(sig);
    });
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.out, std::string("Corvid Runtime Error : ") + c.text + "\n\n");
  }
}

TEST(ErrorsTest, FailPrintsItsTextAndExitsWithMinusOne) {
  ChildResult r = RunChild([] { fail("glfwOpenWindow failed"); });
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.err, "glfwOpenWindow failed\n");
  EXPECT_EQ(r.out, "");
}

// dbg_throw throws its text as a const char*, and dbg_exstack, set to "stale" first, is left
// empty.
TEST(ErrorsTest, ThrownTextReachesTheCatcherWithAnEmptyTrace) {
  dbg_exstack = String("stale");
  try {
    dbg_throw("boom");
    FAIL() << "dbg_throw returned";
  } catch (const char* text) {
    EXPECT_STREQ(text, "boom");
  }
  EXPECT_EQ(dbg_exstack.Length(), 0);
}

}  // namespace
