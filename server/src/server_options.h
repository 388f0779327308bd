// zorblat-scores' command line: the options, their defaults and the usage text.
#pragma once
#include <optional>
#include <string>

#include "board_server.h"

struct ServerOptions {
  std::string host = "0.0.0.0";
  int port = 8081;
  BoardServerSetup setup;
};

// The options, or nothing after printing why (or the usage, for --help) on stderr;
// `exitStatus` says what the program should then exit with.
std::optional<ServerOptions> ReadServerOptions(int argc, char** argv, int& exitStatus);
// With no --db: $XDG_DATA_HOME/zorblat/scores.sqlite (~/.local/share/zorblat/...).
std::string DefaultDb();
