// The fatal signals and their names.
#include "host/fatal_signals.h"

#include <csignal>

// Five entries, matching kFatalSignalCount and the cases of FatalSignalName.
const int kFatalSignals[kFatalSignalCount] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

const char* FatalSignalName(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
  }
  // Any signal outside the five cases above ends here.
  return "";
}
