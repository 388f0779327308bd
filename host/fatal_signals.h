// The fatal signals the game catches (a crash banner, a crash replay) and their names,
// in one place for the handler that installs them and every text that names them.
#pragma once

constexpr int kFatalSignalCount = 5;
extern const int kFatalSignals[kFatalSignalCount];

// "SIGSEGV" for a fatal signal the game catches, "" for any other. A table rather than
// strsignal, so a signal handler may call it.
const char* FatalSignalName(int signal);
