// Console output, runtime errors and the line-based debugger protocol on the
// standard streams. A runtime error never returns to the program.
#pragma once
#include "runtime/string.h"

extern const char* dbg_info;  // current source position; null in this build
extern String dbg_exstack;    // stack trace captured when an exception is thrown
extern int dbg_suspend;
extern int dbg_stepmode;

void Print(const String& text);
void DebugLog(const String& text);
// While quiet, Print and DebugLog write nothing: a playback without a window that
// should say only how it ended. Runtime errors are reported all the same.
void SetConsoleQuiet(bool quiet);
// printf-style text to standard error, flushed at once: the one place the program
// writes there (the debugger protocol, and trouble the game carries on past).
void PrintStderr(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Reports a non-empty message as a runtime error, then ends the process with status 0
// (an empty message is a quiet exit). Returns int only to keep the call's design shape.
[[noreturn]] int Error(const String& message);
[[noreturn]] void dbg_error(const char* message);
void dbg_stop();
[[noreturn]] void dbg_throw(const char* text);
[[noreturn]] void fail(const char* text);
[[noreturn]] void sighandler(int signal);

// Called once when a runtime error (signal 0) or a fatal signal ends the program,
// before the banner, by the layer that keeps the game's replay. It returns the file it
// left for the report (named under the banner), or null. From a signal, only
// async-signal-safe calls may be made. Null when nobody keeps a replay.
extern const char* (*dbg_crash_hook)(const char* message, int signal);
