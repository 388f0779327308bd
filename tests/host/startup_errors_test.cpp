// rt_std_main's fatal-signal handler: a crash during the run becomes a runtime error
// report, and the process ends with status 255 when no debugger answers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "host/startup.h"
#include "support/fake_window.h"

namespace {

struct Crash {
  int signal;
  const char* report;
};

// Starts the runtime in a child with the window faked and stdin at end of file,
// raises the signal, and returns the child's standard output and exit status.
std::string CrashAfterStartUp(int signal, int* status) {
  int out[2];
  if (pipe(out) != 0) return "";
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    int sink = open("/dev/null", O_WRONLY);
    dup2(sink, STDERR_FILENO);  // the debugger's position lines
    close(out[0]);
    static FakeWindow window;
    wnd_set_current(&window);
    char name[] = "zorblat";
    char* argv[] = {name, nullptr};
    rt_std_main(1, argv);
    std::raise(signal);
    _exit(100);  // not reached: the handler never returns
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

TEST(Signals, FatalSignalsAfterStartUpAreReportedAsRuntimeErrors) {
  const Crash crashes[] = {
      {SIGSEGV, "Memory access violation"},
      {SIGILL, "Illegal instruction"},
      {SIGFPE, "Floating point exception"},
  };
  for (const Crash& crash : crashes) {
    SCOPED_TRACE(crash.report);
    int status = 0;
    std::string output = CrashAfterStartUp(crash.signal, &status);
    EXPECT_EQ(status, 255);
    EXPECT_NE(output.find(std::string("Corvid Runtime Error : ") + crash.report + "\n"), std::string::npos)
        << output;
  }
}

}  // namespace
