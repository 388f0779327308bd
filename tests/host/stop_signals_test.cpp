// Stop signals in each phase of a run, each in a child process of its own: before the
// frame loop the process ends at once with status 0, but never in the middle of a save;
// inside the loop the stop is asked of the loop, and a loop that never ends is cut short.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "host/stop_signals.h"

namespace {

struct Outcome {
  int status = -1;        // exit status, or -1 when killed by a signal or still running
  std::string reported;  // what the child wrote to its pipe before it ended
};

// Runs body in a child (which ends the test with _exit(99) should body return) and
// collects what it writes to `report` and how it ended. The alarm stands for "hung".
Outcome InChild(const std::function<void(int report)>& body) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    close(pipeEnds[0]);
    alarm(20);
    body(pipeEnds[1]);
    _exit(99);
  }
  close(pipeEnds[1]);
  Outcome outcome;
  char buffer[64];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) outcome.reported.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

void Say(int fd, const char* text) {
  if (write(fd, text, strlen(text)) < 0) _exit(98);
}

TEST(StopSignals, BeforeTheFrameLoopAStopEndsTheProcessAtOnce) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    Outcome outcome = InChild([signal](int report) {
      InstallStopSignals(nullptr);
      kill(getpid(), signal);
      std::this_thread::sleep_for(std::chrono::seconds(10));
      Say(report, "still running");
    });
    EXPECT_EQ(outcome.status, 0) << strsignal(signal);
    EXPECT_EQ(outcome.reported, "") << strsignal(signal);
  }
}

TEST(StopSignals, ASaveUnderWayIsLetFinishFirst) {
  Outcome outcome = InChild([](int report) {
    InstallStopSignals(nullptr);
    {
      SaveUnderWay saving;
      kill(getpid(), SIGTERM);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      Say(report, "saved");
    }
    std::this_thread::sleep_for(std::chrono::seconds(10));
    Say(report, " and still running");
  });
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.reported, "saved");
}

TEST(StopSignals, InsideTheLoopTheLoopIsAskedAndAHungLoopIsCutShort) {
  Outcome outcome = InChild([](int report) {
    InstallStopSignals(nullptr);
    FrameLoopScope looping;
    kill(getpid(), SIGTERM);
    while (!StopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Say(report, "asked");
    // A frame that never ends.
    std::this_thread::sleep_for(std::chrono::seconds(15));
    Say(report, " and still running");
  });
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.reported, "asked");
}

}  // namespace
