// Child processes for the end-to-end tests: start a program with extra environment
// variables in a given directory, run one to completion capturing its standard
// output, wait with a time limit, and stop one by its process id.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

struct SpawnOptions {
  std::vector<std::string> argv;
  std::vector<std::string> env;  // "NAME=value" entries added to (or replacing) ours
  std::string dir;               // working directory; empty = ours
  std::string stdoutPath;        // file for standard output; empty = /dev/null
  std::string stderrPath;        // file for standard error; empty = /dev/null
};

// The child's process id, or -1 when it could not be started.
pid_t Spawn(const SpawnOptions& options);

// Waits up to `seconds` for the child to end; returns its exit status, or -1 when it
// is still running, or 128 + signal when a signal ended it.
int WaitExit(pid_t pid, double seconds);

// SIGTERM to the child and its process group, then SIGKILL after a grace period;
// reaps the child.
void Stop(pid_t pid);

// Runs a command to completion and returns its standard output (binary safe);
// `status` receives the exit status.
std::string RunCapture(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                       int* status = nullptr);

// The full path of a program found on PATH (or the given absolute path if it is
// executable); empty when there is none.
std::string FindProgram(const std::string& name);
