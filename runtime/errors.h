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
int Error(const String& message);
[[noreturn]] void dbg_error(const char* message);
void dbg_stop();
[[noreturn]] void dbg_throw(const char* text);
[[noreturn]] void fail(const char* text);
void sighandler(int signal);
