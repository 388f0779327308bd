// A program exception escaping the game ends the run like a runtime error: the game's
// replay is written for the report and named under it, ending where the game did.
#include <gtest/gtest.h>

#include <string>

#include "framework/replay_reader.h"
#include "host/replay_player.h"
#include "host/replay_recorder.h"
#include "host/startup.h"
#include "runtime/runtime.h"
#include "support/child_process.h"
#include "support/fake_window.h"
#include "support/temp_working_dir.h"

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

}  // namespace
