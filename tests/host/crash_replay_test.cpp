// A program exception escaping the game ends the run like a runtime error: the game's
// replay is written for the report and named under it, ending where the game did.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "framework/replay_reader.h"
#include "host/replay_player.h"
#include "host/replay_recorder.h"
#include "host/startup.h"
#include "runtime/runtime.h"
#include "support/child_process.h"
#include "support/fake_window.h"
#include "support/file_helpers.h"
#include "support/replay_files.h"

namespace {

char program_name[] = "zorblat";
char* program_argv[] = {program_name, nullptr};

TEST(CrashReplay, AnExceptionEscapingTheGameLeavesItsReplayNamedUnderTheReport) {
  TempWorkingDir dir;
  const std::string path = dir.path() + "/zorblat-crash-test.replay";
  const ChildResult r = RunChild([&] {
    static FakeWindow window;
    // Half a second of play on the fake clock, then the exception from the event poll.
    window.At(0.5, [] { throw gc_new<ThrowableObject>(); });
    wnd_set_current(&window);
    static ReplayRecorder recorder(ReplayHeader{}, path);
    replay_tap = &recorder;
    dbg_crash_hook = ReplayCrashHook;
    RunGuarded(1, program_argv);
    std::exit(0);
  });
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("Corvid Runtime Error : Uncaught Corvid Exception\nReplay of this game: " + path + "\n"),
            std::string::npos)
      << r.out;

  const ReplayFile file = LoadReplayFile(path);
  ASSERT_EQ(file.status, ReplayStatus::kOk) << file.problem;
  ReplayReader reader(file.bytes.data(), file.bytes.size());
  ReplayHeader header;
  ASSERT_EQ(reader.ReadHeader(&header), ReplayStatus::kOk);
  ReplayRecord record, last;
  ReplayStatus status;
  while ((status = reader.Next(&record)) == ReplayStatus::kOk) last = record;
  EXPECT_EQ(status, ReplayStatus::kFinished) << reader.Problem();
  EXPECT_EQ(last.kind, ReplayKind::kEnd);
  EXPECT_EQ(last.ending, ReplayEnding::kRuntimeError);
  EXPECT_EQ(last.text, "Uncaught Corvid Exception");
  EXPECT_GT(last.updates, 10);  // about 30 updates ran in the half second
}

// The game recording into memory, the crash path given, until the signal comes from
// inside the loop half a second in.
ChildResult RunUntilSignal(const std::string& crashPath, int signal) {
  return RunChild([&] {
    static FakeWindow window;
    window.At(0.5, [signal] { std::raise(signal); });
    wnd_set_current(&window);
    static ReplayRecorder recorder(ReplayHeader{}, crashPath);
    replay_tap = &recorder;
    dbg_crash_hook = ReplayCrashHook;
    RunGuarded(1, program_argv);
    std::exit(0);
  });
}

TEST(CrashReplay, EveryFatalSignalLeavesAReplayNamingIt) {
  TempWorkingDir dir;
  const struct Case {
    int signal;
    const char* name;
    const char* report;
  } cases[] = {
      {SIGSEGV, "SIGSEGV", "Memory access violation"},
      {SIGABRT, "SIGABRT", "Aborted"},
      {SIGBUS, "SIGBUS", "Bus error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.path() + "/crash-" + c.name + ".replay";
    const ChildResult r = RunUntilSignal(path, c.signal);
    EXPECT_EQ(r.status, 255);  // the debugger protocol reads end of file
    EXPECT_NE(r.out.find(std::string("Corvid Runtime Error : ") + c.report + "\n\nReplay of this game: " + path + "\n"),
              std::string::npos)
        << r.out;
    const ReplayRecord end = LastReplayRecord(path);
    EXPECT_EQ(end.kind, ReplayKind::kEnd);
    EXPECT_EQ(end.ending, ReplayEnding::kSignal);
    EXPECT_EQ(end.value, c.signal);
    EXPECT_EQ(end.text, c.name);
  }
}

// Whatever stands at the crash replay's name already, a file or a link laid there, is
// left as it was: the crash writes only a file of its own.
TEST(CrashReplay, NothingAlreadyAtTheNameIsWrittenThrough) {
  TempWorkingDir dir;
  const std::string path = dir.path() + "/zorblat-crash.replay";
  const std::string target = dir.path() + "/target";
  const struct Case {
    const char* what;
    bool link;
  } cases[] = {{"a link to another file", true}, {"a file", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(target, {'k', 'e', 'e', 'p'});
    if (c.link) {
      ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
    } else {
      WriteBytes(path, {'o', 'l', 'd'});
    }
    const ChildResult r = RunUntilSignal(path, SIGSEGV);
    EXPECT_EQ(r.status, 255);
    EXPECT_NE(r.out.find("Corvid Runtime Error : Memory access violation"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Replay of this game"), std::string::npos) << r.out;
    EXPECT_EQ(ReadBytes(target), (std::vector<unsigned char>{'k', 'e', 'e', 'p'}));
    struct stat st;
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_EQ(S_ISLNK(st.st_mode), c.link);
    if (!c.link) {
      EXPECT_EQ(ReadBytes(path), (std::vector<unsigned char>{'o', 'l', 'd'}));
    }
    unlink(path.c_str());
  }
}

}  // namespace
