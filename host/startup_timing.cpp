// The --timing line: the first frame that shows the title menu, on the monotonic clock
// (which a launching process can read too) and since main began.
#include "host/startup_timing.h"

#include <time.h>

#include <cstdio>

#include "host/command_line.h"

namespace {

double program_start = -1;
bool menu_drawn = false;
bool reported = false;

double MonotonicSeconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

void NoteProgramStart() { program_start = MonotonicSeconds(); }

void NoteTitleMenuDrawn() { menu_drawn = true; }

void NoteFrameShown() {
  if (!menu_drawn || reported || !LaunchedWith().timing) return;
  reported = true;
  const double now = MonotonicSeconds();
  std::printf("zorblat: title menu shown at monotonic %.6f s, %.3f s after start\n", now,
              program_start < 0 ? 0.0 : now - program_start);
  std::fflush(stdout);
}
