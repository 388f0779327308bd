// zorblat-scores: the world board server. Opens the store, binds the port and serves
// until SIGINT or SIGTERM.
#include <signal.h>

#include <cstdio>
#include <thread>

#include "board_server.h"
#include "server_options.h"

int main(int argc, char** argv) {
  int exitStatus = 0;
  const std::optional<ServerOptions> options = ReadServerOptions(argc, argv, exitStatus);
  if (!options) return exitStatus;
  // Signals are taken by a thread of their own, which stops the server cleanly.
  sigset_t stopping;
  sigemptyset(&stopping);
  sigaddset(&stopping, SIGINT);
  sigaddset(&stopping, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
  signal(SIGPIPE, SIG_IGN);
  try {
    BoardServer server(options->setup);
    const int port = server.Bind(options->host, options->port);
    if (port < 0) {
      fprintf(stderr, "zorblat-scores: cannot listen on %s:%d\n", options->host.c_str(), options->port);
      return 1;
    }
    std::thread([&server, stopping] {
      int sig = 0;
      sigwait(&stopping, &sig);
      server.Stop();
    }).detach();
    // A PostgreSQL address may hold a password: only its kind is said.
    const std::string& db = options->setup.db;
    fprintf(stderr, "zorblat-scores: serving http://%s:%d/ with %s\n", options->host.c_str(), port,
            db.rfind("sqlite:", 0) == 0 ? db.c_str() : "PostgreSQL");
    server.Serve();
  } catch (const std::exception& e) {
    fprintf(stderr, "zorblat-scores: %s\n", e.what());
    return 1;
  }
  return 0;
}
