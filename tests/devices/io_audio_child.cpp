// Forked audio scenarios on OpenAL Soft's wave backend (see io_audio_child.h).
#include "io_audio_child.h"

#include <AL/alc.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "runtime/gc.h"

namespace io_test {

void SleepSeconds(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

namespace {

// Distinct exit codes let the parent's message show which OpenAL step failed in the child.
enum ChildExit { kOk = 0, kNoDevice = 2, kNoContext = 3, kCloseFailed = 4 };

// Writes a config for the wave driver at 16-bit 22050 Hz, mono or stereo, named after the case,
// and sets *wav to that case's capture path.
std::string WriteConfig(const std::string& name, const AudioOptions& options, std::string* wav) {
  std::string dir = TempDir();
  *wav = dir + "/" + name + ".capture.wav";
  std::string conf = dir + "/" + name + ".alsoftrc";
  std::string text = "[general]\ndrivers=wave\nsample-type=int16\nfrequency=22050\n";
  text += options.stereo ? "channels=stereo\n" : "channels=mono\n";
  text += "[wave]\nfile=" + *wav + "\n";
  WriteFile(conf, Bytes(text.begin(), text.end()));
  // A capture left by an earlier run of the same case is removed, so a child that never writes one
  // cannot pass on old data.
  std::remove(wav->c_str());
  return conf;
}

// Every path ends in _exit, which skips atexit handlers and stdio flushing, so the child does not
// run the test process's teardown.
[[noreturn]] void RunChild(const std::string& conf, int reportFd,
                           const std::function<void(gxtkAudio*, Report&)>& scenario) {
  alarm(60);  // a hung device must not hang the test run
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);  // the test script's null driver would win otherwise
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) _exit(kNoDevice);
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) _exit(kNoContext);

  Report report;
  gxtkAudio* audio = gc_new<gxtkAudio>();
  scenario(audio, report);

  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  if (!alcCloseDevice(device)) _exit(kCloseFailed);

  // On the pipe the report is a size_t count followed by that many doubles, the layout RunAudio
  // reads back.
  size_t count = report.values.size();
  if (write(reportFd, &count, sizeof count) != sizeof count) _exit(1);
  if (count) {
    ssize_t bytes = static_cast<ssize_t>(count * sizeof(double));
    if (write(reportFd, report.values.data(), bytes) != bytes) _exit(1);
  }
  close(reportFd);
  _exit(kOk);
}

// Loops because read may return fewer bytes than asked. End of file or an error before all bytes
// arrive gives false.
bool ReadAll(int fd, void* into, size_t bytes) {
  char* p = static_cast<char*>(into);
  while (bytes) {
    ssize_t n = read(fd, p, bytes);
    if (n <= 0) return false;
    p += n;
    bytes -= n;
  }
  return true;
}

}  // namespace

AudioRun RunAudio(const std::string& name, const AudioOptions& options,
                  const std::function<void(gxtkAudio* audio, Report& report)>& scenario) {
  AudioRun run;
  std::string wav;
  std::string conf = WriteConfig(name, options, &wav);
  int fds[2];
  if (pipe(fds) != 0) {
    run.error = "pipe failed";
    return run;
  }
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  if (pid < 0) {
    run.error = "fork failed";
    return run;
  }
  if (pid == 0) {
    close(fds[0]);
    RunChild(conf, fds[1], scenario);
  }
  // Closing the parent's write end lets read return 0 if the child dies before writing, instead of
  // blocking.
  close(fds[1]);
  size_t count = 0;
  bool gotReport = ReadAll(fds[0], &count, sizeof count);
  if (gotReport && count < 4096) {
    run.report.values.resize(count);
    gotReport = ReadAll(fds[0], run.report.values.data(), count * sizeof(double));
  }
  close(fds[0]);
  int status = 0;
  // Waiting comes after reading, so the child is not left blocked on a full pipe.
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != kOk || !gotReport) {
    run.error = "audio child for " + name + " failed: " +
                (WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status))
                                   : "signal " + std::to_string(WTERMSIG(status)));
    return run;
  }
  // The capture is complete only now, because the child has closed its device and exited.
  run.ok = ReadCapture(wav, &run.capture, &run.error);
  return run;
}

}  // namespace io_test
