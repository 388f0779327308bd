// Console lines, fatal runtime errors, the signal handler and the debugger protocol.
#include "runtime/errors.h"

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/gc.h"

const char* dbg_info;
String dbg_exstack;
int dbg_suspend;
int dbg_stepmode;
const char* (*dbg_crash_hook)(const char* message, int signal);

namespace {

// Narrows each character to its low byte; the buffer is reused between lines.
const char* narrow(const String& text) {
  // Each call overwrites the last result, so text needed across another narrow call must be copied
  // first, as Error does.
  static std::vector<char> buffer;
  buffer.resize(text.Length() + 1);
  for (int i = 0; i < text.Length(); ++i) buffer[i] = static_cast<char>(text[i]);
  buffer[text.Length()] = 0;
  return buffer.data();
}

// Always empty here, so every trace prints as a blank line.
const char* stack_trace() { return ""; }

// The hook runs for the first report only: a runtime error inside it, or the banner
// repeating after the debugger resumes, must not write it again.
const char* crash_file;
bool crash_hooked;

void run_crash_hook(const char* message, int signal) {
  // The flag is set before the hook runs, so a runtime error raised inside the hook returns here
  // at once.
  if (crash_hooked || !dbg_crash_hook) return;
  crash_hooked = true;
  crash_file = dbg_crash_hook(message, signal);
}

bool console_quiet;

void PrintLine(const String& text) {
  std::fputs(narrow(text), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace

void SetConsoleQuiet(bool quiet) { console_quiet = quiet; }

void Print(const String& text) {
  // Only Print and DebugLog obey quiet; dbg_error calls PrintLine directly, so errors still
  // appear.
  if (!console_quiet) PrintLine(text);
}

void DebugLog(const String& text) { Print(text); }

void PrintStderr(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fflush(stderr);
}

int Error(const String& message) {
  if (message.Length() != 0) {
    std::string copy(narrow(message));  // narrow's buffer is reused by Print
    dbg_error(copy.c_str());
  }
  // Reached only for an empty message, since dbg_error never returns.
  std::exit(0);
}

void dbg_error(const char* message) {
  run_crash_hook(message, 0);
  // dbg_stop returns on a resume command, but the error cannot be continued past, so the banner
  // repeats and waits again; only 'q', end of input or a bad line end the process.
  for (;;) {
    PrintLine(String("Corvid Runtime Error : ") + String(message));
    PrintLine(String(stack_trace()));
    if (crash_file) PrintLine(String("Replay of this game: ") + String(crash_file));
    dbg_stop();
  }
}

void dbg_stop() {
  // The position and trace go to standard error; commands then arrive on standard input, one per
  // line.
  PrintStderr("{{~~%s~~}}\n", dbg_info ? dbg_info : "(null)");
  PrintStderr("%s\n", stack_trace());
  for (;;) {
    char line[256];
    // End of input, or a line too long for the 256-byte buffer (no newline read), ends the process
    // with status -1.
    if (!std::fgets(line, sizeof line, stdin)) std::exit(-1);
    char* newline = std::strchr(line, '\n');
    if (!newline) std::exit(-1);
    *newline = 0;
    switch (line[0]) {
      case '?':
        continue;
      case '@': {
        void* address = nullptr;
        // A pointer that fails to parse leaves address null, and only a newline is written.
        std::sscanf(line + 1, "%p", &address);
        if (address) {
          PrintStderr("%s", narrow(static_cast<Object*>(address)->debug()));
        } else {
          PrintStderr("\n");
        }
        continue;
      }
      // These commands only set dbg_suspend and dbg_stepmode for the running code to read, then
      // return; 'r' clears both.
      case 'e':
        dbg_suspend = 1;
        dbg_stepmode = 'e';
        return;
      case 'l':
        dbg_suspend = 0;
        dbg_stepmode = 'l';
        return;
      case 'r':
        dbg_suspend = 0;
        dbg_stepmode = 0;
        return;
      case 's':
        dbg_suspend = 1;
        dbg_stepmode = 's';
        return;
      case 'q':
        std::exit(0);
      default:
        // An unknown command is echoed to standard output, and the process exits with -1.
        std::printf("????? %s ?????", line);
        std::fflush(stdout);
        std::exit(-1);
    }
  }
}

void dbg_throw(const char* text) {
  // The trace is captured before the throw so a catcher can report it; the exception itself is the
  // bare const char*.
  dbg_exstack = String(stack_trace());
  throw text;
}

void fail(const char* text) {
  std::fprintf(stderr, "%s\n", text);
  std::exit(-1);
}

void sighandler(int signal) {
  const char* text;
  switch (signal) {
    case SIGILL: text = "Illegal instruction"; break;
    case SIGFPE: text = "Floating point exception"; break;
    case SIGSEGV: text = "Memory access violation"; break;
    case SIGBUS: text = "Bus error"; break;
    case SIGABRT: text = "Aborted"; break;
    default: text = "Unknown signal"; break;
  }
  // The hook sees the real signal number. The later call inside dbg_error passes 0, but
  // crash_hooked turns it into a no-op.
  run_crash_hook(text, signal);
  dbg_error(text);
}
