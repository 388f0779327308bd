// What ends a run abnormally: a fatal signal becomes a runtime error report and exit
// status 255; an exception escaping the game is caught by the start-up scope, which
// reports a program exception, drops an error text, and lets tear-down go on.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

#include "host/startup.h"
#include "runtime/runtime.h"
#include "support/child_process.h"
#include "support/fake_window.h"

namespace {

char program_name[] = "zorblat";
char* program_argv[] = {program_name, nullptr};

TEST(StartUpErrors, FatalSignalsAfterStartUpAreReportedAsRuntimeErrors) {
  struct Crash {
    int signal;
    const char* report;
  };
  const Crash crashes[] = {
      {SIGSEGV, "Memory access violation"},
      {SIGILL, "Illegal instruction"},
      {SIGFPE, "Floating point exception"},
      {SIGBUS, "Bus error"},
      {SIGABRT, "Aborted"},
  };
  for (const Crash& crash : crashes) {
    SCOPED_TRACE(crash.report);
    ChildResult r = RunChild([&] {
      static FakeWindow window;
      wnd_set_current(&window);
      rt_std_main(1, program_argv);
      std::raise(crash.signal);
    });
    const std::string& output = r.out;
    EXPECT_EQ(r.status, 255);
    EXPECT_NE(output.find(std::string("Corvid Runtime Error : ") + crash.report + "\n"), std::string::npos)
        << output;
  }
}

TEST(StartUpErrors, AnExceptionEscapingTheGameEndsTheLoopAndStartUpGoesOn) {
  struct Case {
    const char* name;
    std::function<void()> escape;
    bool reported;
  };
  const Case cases[] = {
      {"program exception", [] { throw gc_new<ThrowableObject>(); }, true},
      {"error text", [] { throw "some error"; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChildResult r = RunChild([&] {
      // The exception escapes from inside the loop's first event poll or wait.
      static FakeWindow window;
      window.At(0.5, c.escape);
      wnd_set_current(&window);
      RunGuarded(1, program_argv);
      std::printf("tear-down\n");
    });
    const std::string& output = r.out;
    EXPECT_EQ(r.status, 100);  // RunGuarded returned
    const std::string report = "Corvid Runtime Error : Uncaught Corvid Exception\n";
    EXPECT_EQ(output.find(report) != std::string::npos, c.reported) << output;
    EXPECT_NE(output.find("tear-down\n"), std::string::npos) << output;
  }
}

}  // namespace
