// Child processes with fork and exec.
#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// An empty path sends the stream to /dev/null; an existing file is truncated. A result of -1 makes
// Spawn's child exit with 126.
int OpenOutput(const std::string& path) {
  return open(path.empty() ? "/dev/null" : path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
}

// Entries without '=' are skipped, and a name already set is overwritten. Spawn and RunCapture
// call it only in the child, so the test's own environment stays as it was.
void ApplyEnv(const std::vector<std::string>& env) {
  for (const std::string& entry : env) {
    size_t eq = entry.find('=');
    if (eq != std::string::npos) setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
  }
}

[[noreturn]] void Exec(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // execvp searches PATH and returns only on failure, so status 127 marks a program that could not
  // be run, apart from the 126 of a failed setup.
  execvp(args[0], args.data());
  _exit(127);
}

}  // namespace

pid_t Spawn(const SpawnOptions& options) {
  if (options.argv.empty()) return -1;
  pid_t pid = fork();
  // The parent gets the child's id, or -1 from a failed fork; only the child, with 0, goes on.
  if (pid != 0) return pid;
  // Child.
  int in = open("/dev/null", O_RDONLY);
  int out = OpenOutput(options.stdoutPath);
  int err = OpenOutput(options.stderrPath);
  if (in < 0 || out < 0 || err < 0) _exit(126);
  dup2(in, 0);
  dup2(out, 1);
  dup2(err, 2);
  setpgid(0, 0);  // its own group, so nothing of ours gets its signals
  ApplyEnv(options.env);
  if (!options.dir.empty() && chdir(options.dir.c_str()) != 0) _exit(126);
  Exec(options.argv);
}

int WaitExit(pid_t pid, double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) {
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      // For example, a child ended by SIGTERM (15) gives 143.
      if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
      return -1;
    }
    // A waitpid error gives the same -1 as a timeout.
    if (r < 0) return -1;
    if (std::chrono::steady_clock::now() >= deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// The child leads its own process group (Spawn), so a program it started itself (the
// game under strace) stops with it.
void Stop(pid_t pid) {
  if (pid <= 0) return;
  // A negative id signals the whole group; if neither send works, only a non-blocking reap is
  // tried.
  if (kill(-pid, SIGTERM) != 0 && kill(pid, SIGTERM) != 0) {
    waitpid(pid, nullptr, WNOHANG);
    return;
  }
  // After three seconds of grace the group and the child are killed, then reaped with a blocking
  // wait.
  if (WaitExit(pid, 3) == -1) {
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
}

std::string RunCapture(const std::vector<std::string>& argv, const std::vector<std::string>& env, int* status) {
  int fds[2];
  if (argv.empty() || pipe(fds) != 0) {
    if (status) *status = -1;
    return {};
  }
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], 1);
    int devnull = open("/dev/null", O_RDWR);
    if (devnull >= 0) {
      dup2(devnull, 0);
      dup2(devnull, 2);
    }
    ApplyEnv(env);
    Exec(argv);
  }
  // The parent's copy of the write end must be closed, or read never sees end of file.
  close(fds[1]);
  std::string out;
  char buffer[65536];
  ssize_t n;
  // A signal taken meanwhile (EINTR) must not end the reading early.
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
    if (n > 0) out.append(buffer, static_cast<size_t>(n));
  }
  close(fds[0]);
  int st = 0;
  waitpid(pid, &st, 0);
  // A child ended by a signal reports -1 here, unlike WaitExit's 128 + signal.
  if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

std::string FindProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : std::string();
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // `<=` lets an empty last field be tried: PATH "/a::/b" tries /a/name, /name, then /b/name.
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}
