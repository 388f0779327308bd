// Ending the game from outside: SIGTERM (a logout, `kill`), SIGINT (Ctrl+C in the
// terminal) and SIGHUP (the terminal closing) end the frame loop the way closing the
// window does, so tear-down runs in order and the exit status is 0.
#pragma once

// Blocks the three signals in the calling thread (and so in every thread started after
// it: call first thing in main) and starts a thread that waits for them. On one, it
// records the request and calls wake, which must be safe from any thread and should
// make a blocked event wait return. False when the signals cannot be taken over.
bool InstallStopSignals(void (*wake)());

// True once a stop was asked for, by a signal or by RequestStop.
bool StopRequested();
void RequestStop();
