// The child process: fork, limits, exec; the parent reads at most a little output and
// kills the child's whole process group at the wall-time limit.
#include "replay_check.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

// Output past this size is still read, to drain the pipe, but no longer kept.
constexpr size_t kLongestOutput = 64 * 1024;  // the verdict is one short line

// Broken covers failures to set up or start the check. Stopped covers a game that ran but gave no
// usable verdict.
ReplayCheck Broken(const std::string& why) {
  ReplayCheck c;
  c.outcome = ReplayCheck::Outcome::kBroken;
  c.reason = why;
  return c;
}

ReplayCheck Stopped(const std::string& why) {
  ReplayCheck c;
  c.outcome = ReplayCheck::Outcome::kStopped;
  c.reason = why;
  return c;
}

// A private folder, removed with all it holds when the check ends.
class TempFolder {
 public:
  explicit TempFolder(const std::string& root) {
    std::string base = root;
    // Without a root, TMPDIR is used, then /tmp.
    if (base.empty()) base = getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp";
    std::string pattern = base + "/zorblat-verify-XXXXXX";
    // mkdtemp fills in the XXXXXX in place. On failure path_ stays empty, which CheckReplay
    // reports as Broken.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);  // the data link goes, not what it names
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void Limit(int resource, rlim_t value) {
  const struct rlimit limit = {value, value};
  // The soft and hard limits are equal, so the child cannot raise them again.
  setrlimit(resource, &limit);
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void BecomeGame(const ReplayCheckSetup& setup, const std::string& folder, int out, char* const* argv,
                             char* const* envp) {
  // A process group of its own lets the parent's kill(-child) reach everything the game starts.
  setpgid(0, 0);
  const int nothing = open("/dev/null", O_RDWR);
  dup2(nothing, 0);
  // dup2 clears close-on-exec on fd 1, so the write end survives exec even though the pipe was
  // made O_CLOEXEC.
  dup2(out, 1);
  dup2(nothing, 2);
  // Every other descriptor inherited from the server, such as sockets, is closed before exec.
  closefrom(3);
  if (chdir(folder.c_str()) != 0) _exit(127);
  // Passing the soft CPU limit sends SIGXCPU and the hard one SIGKILL; CheckReplay reports both as
  // running out of CPU time.
  Limit(RLIMIT_CPU, static_cast<rlim_t>(setup.limits.cpuSeconds));
  if (setup.limits.addressSpaceBytes > 0) Limit(RLIMIT_AS, static_cast<rlim_t>(setup.limits.addressSpaceBytes));
  Limit(RLIMIT_FSIZE, static_cast<rlim_t>(setup.limits.fileSizeBytes));
  Limit(RLIMIT_CORE, 0);
  execve(argv[0], argv, envp);
  // Exit status 127 marks a failed chdir or execve; CheckReplay checks for it.
  _exit(127);
}

ReplayCheck ReadVerdict(const std::string& output) {
  try {
    // Only the first line is parsed. A missing required field throws from at(), which is a json
    // exception and so becomes Stopped.
    const nlohmann::json j = nlohmann::json::parse(output.substr(0, output.find('\n')));
    ReplayCheck c;
    c.outcome = ReplayCheck::Outcome::kVerdict;
    c.status = j.at("status").get<int>();
    c.seed = j.at("seed").get<uint32_t>();
    if (j.contains("seeded")) {
      c.seedFlagged = true;
      c.seeded = j.at("seeded").get<bool>();
    }
    c.updates = j.at("updates").get<int64_t>();
    c.seconds = j.at("seconds").get<double>();
    c.gameUpdates = j.contains("game_updates") ? j.at("game_updates").get<int64_t>() : c.updates;
    // Without game_updates, the game time is the replay's own seconds. With it, the count is read
    // at 60 updates a second: 3600 game updates gives 60.0 s.
    c.gameSeconds = j.contains("game_updates") ? static_cast<double>(c.gameUpdates) / 60 : c.seconds;
    c.score = j.at("score").get<int>();
    c.reason = j.value("reason", "");
    return c;
  } catch (const nlohmann::json::exception&) {
    return Stopped("the game's verdict could not be read");
  }
}

}  // namespace

ReplayCheck CheckReplay(const ReplayCheckSetup& setup, const std::string& replay) {
  TempFolder folder(setup.tempRoot);
  if (folder.path().empty()) return Broken("no temporary folder");
  // The game runs inside this folder and is given the relative name run.replay.
  const std::string file = folder.path() + "/run.replay";
  {
    // The inner scope closes the file before the child is started.
    std::ofstream out(file, std::ios::binary);
    out.write(replay.data(), static_cast<std::streamsize>(replay.size()));
    if (!out) return Broken("cannot write the replay to " + file);
  }
  std::error_code error;
  // The target is made absolute because a relative symlink target is resolved from the folder that
  // holds the link.
  fs::create_directory_symlink(fs::absolute(setup.gameData), folder.path() + "/data", error);
  if (error) return Broken("cannot link the game data: " + error.message());

  // Everything the child needs is made before fork: after it, a threaded parent's child
  // may not allocate.
  std::vector<std::string> args = {setup.game, "--verify", "run.replay", "--json"};
  std::vector<std::string> env = {"HOME=" + folder.path(), "XDG_DATA_HOME=" + folder.path(),
                                  "XDG_CONFIG_HOME=" + folder.path(), "PATH=/usr/bin:/bin", "LC_ALL=C"};
  std::vector<char*> argv, envp;
  // These pointers point into args and env, which must not change until execve.
  for (std::string& a : args) argv.push_back(a.data());
  for (std::string& e : env) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  int pipeEnds[2];
  // O_CLOEXEC keeps the pipe out of children that other worker threads fork at the same time. A
  // copy of the write end in another process would delay end-of-file here.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return Broken("no pipe");
  // The deadline is fixed before fork, so both the reading loop and the waiting loop below count
  // against the same wallSeconds.
  const Steady::time_point deadline = Steady::now() + std::chrono::seconds(setup.limits.wallSeconds);
  const pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return Broken("cannot start a process");
  }
  if (child == 0) BecomeGame(setup, folder.path(), pipeEnds[1], argv.data(), envp.data());
  setpgid(child, child);  // also here, so the kill below finds the group whichever runs first
  // The parent must drop its write end, or read would never see end-of-file.
  close(pipeEnds[1]);

  std::string output;
  bool late = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
    if (left <= 0) {
      late = true;
      break;
    }
    struct pollfd p = {pipeEnds[0], POLLIN, 0};
    // A timeout or an interrupted poll goes round again. The time left is then recomputed, and at
    // zero the run is marked late.
    if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    char chunk[4096];
    const ssize_t n = read(pipeEnds[0], chunk, sizeof chunk);
    // 0 means every holder of the write end has closed it. An error also ends the reading.
    if (n <= 0) break;
    if (output.size() < kLongestOutput) output.append(chunk, static_cast<size_t>(n));
  }
  close(pipeEnds[0]);

  // Output closed: the game is ending; it gets until the deadline to do so.
  int status = 0;
  pid_t done = 0;
  // Non-blocking waitpid is polled every 2 ms until the game exits or the deadline passes.
  while (!late && (done = waitpid(child, &status, WNOHANG)) == 0) {
    if (Steady::now() >= deadline) late = true;
    else std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(-child, SIGKILL);  // anything it left behind, and the game itself when late
  // If the game was not reaped above, it was late or waitpid failed; after SIGKILL this blocking
  // wait reaps it.
  if (done != child) waitpid(child, &status, 0);

  if (late) return Stopped("verification took longer than " + std::to_string(setup.limits.wallSeconds) + " s");
  if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    return Stopped(sig == SIGXCPU || sig == SIGKILL ? "verification ran out of CPU time"
                                                    : "the game stopped on signal " + std::to_string(sig));
  }
  // 127 with no output means exec or chdir failed in the child, not that the game answered.
  if (WEXITSTATUS(status) == 127 && output.empty()) return Broken("cannot run " + setup.game);
  return ReadVerdict(output);
}
