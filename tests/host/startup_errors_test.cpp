// What ends a run abnormally: a fatal signal becomes a runtime error report and exit
// status 255; an exception escaping the game is caught by the start-up scope, which
// reports a program exception, drops an error text, and lets tear-down go on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

#include "host/startup.h"
#include "runtime/runtime.h"
#include "support/fake_window.h"

namespace {

// Runs body in a child with standard input at end of file and standard error
// discarded; returns what it printed and sets its exit status.
std::string RunInChild(const std::function<void()>& body, int* status) {
  int out[2];
  if (pipe(out) != 0) return "";
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);  // the debugger's position lines
    close(out[0]);
    body();
    std::fflush(stdout);
    _exit(100);
  }
  close(out[1]);
  std::string text;
  char buffer[1024];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, n);
  close(out[0]);
  int raw = 0;
  waitpid(pid, &raw, 0);
  *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 1000 + WTERMSIG(raw);
  return text;
}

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
  };
  for (const Crash& crash : crashes) {
    SCOPED_TRACE(crash.report);
    int status = 0;
    std::string output = RunInChild(
        [&] {
          static FakeWindow window;
          wnd_set_current(&window);
          rt_std_main(1, program_argv);
          std::raise(crash.signal);
        },
        &status);
    EXPECT_EQ(status, 255);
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
    int status = 0;
    std::string output = RunInChild(
        [&] {
          // The exception escapes from inside the loop's first event poll or wait.
          static FakeWindow window;
          window.At(0.5, c.escape);
          wnd_set_current(&window);
          RunGuarded(1, program_argv);
          std::printf("tear-down\n");
        },
        &status);
    EXPECT_EQ(status, 100);  // RunGuarded returned
    const std::string report = "Corvid Runtime Error : Uncaught Corvid Exception\n";
    EXPECT_EQ(output.find(report) != std::string::npos, c.reported) << output;
    EXPECT_NE(output.find("tear-down\n"), std::string::npos) << output;
  }
}

}  // namespace
