// Runs a display benchmark once per OpenGL driver, each in a child process of its own
// (Mesa picks its driver when the library loads): llvmpipe, which rasterises on the CPU
// and does its vertex work on the calling thread, the same for every path; and Mesa's
// no-op driver (GALLIUM_NOOP=1), which accepts every call and draws nothing, close to
// what the main thread pays beside a real GPU. Header only: every .cpp in bench/ is a
// program of its own.
#pragma once
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

// Set in the children; a run with it set measures under whatever driver it was given.
constexpr const char* kBenchChildVariable = "ZORBLAT_BENCH_DRIVER_CHILD";

struct BenchDriver {
  const char* name;
  bool noop;
};
constexpr BenchDriver kBenchDrivers[] = {{"llvmpipe", false}, {"no-op", true}};

inline bool bench_IsDriverChild() { return getenv(kBenchChildVariable) != nullptr; }

// The driver this process draws with.
inline const char* bench_DriverName() {
  const char* noop = getenv("GALLIUM_NOOP");
  return noop && *noop && std::string(noop) != "0" && std::string(noop) != "false" ? "no-op" : "llvmpipe";
}

// Runs this program again with the same arguments under the given driver; every line
// it prints is echoed and handed to onLine. Returns the child's exit status.
inline int bench_RunUnderDriver(char** argv, const BenchDriver& driver,
                                const std::function<void(const std::string& line)>& onLine) {
  int fds[2];
  if (pipe(fds) != 0) return 1;
  fflush(stdout);
  pid_t pid = fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    setenv(kBenchChildVariable, "1", 1);
    if (driver.noop) {
      setenv("GALLIUM_NOOP", "1", 1);
    } else {
      unsetenv("GALLIUM_NOOP");
    }
    execv("/proc/self/exe", argv);
    _exit(127);
  }
  close(fds[1]);
  FILE* in = fdopen(fds[0], "r");
  char buffer[1024];
  while (fgets(buffer, sizeof buffer, in)) {
    fputs(buffer, stdout);
    onLine(buffer);
  }
  fclose(in);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// Runs this program under every driver in turn, handing each line to the summary's
// Take(driver, line), then prints the summary. Returns the last failing child's status.
template <typename Summary>
int bench_RunUnderEveryDriver(char** argv, Summary& summary) {
  int status = 0;
  for (const BenchDriver& driver : kBenchDrivers) {
    int s = bench_RunUnderDriver(argv, driver, [&](const std::string& line) { summary.Take(driver, line); });
    if (s != 0) status = s;
  }
  summary.Print();
  return status;
}
