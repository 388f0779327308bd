// Runs a piece of code in a forked child with its standard streams on pipes, for the
// paths that end the process (runtime errors, the debugger protocol, fail).
#pragma once
#include <functional>
#include <string>

struct ChildResult {
  int status;  // exit status 0..255, or -signal when killed by a signal
  std::string out;
  std::string err;
};

// Feeds `input` to the child's standard input and then closes it (end of file).
ChildResult RunChild(const std::function<void()>& body, const std::string& input = "");
