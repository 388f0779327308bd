// A throwaway PostgreSQL 15 cluster for the store tests: made with initdb in a private
// folder, listening only on a Unix socket there, started once per test program and
// stopped at its end. Run as root, the cluster belongs to the unprivileged "nobody".
#pragma once
#include <string>

// Empty when the PostgreSQL 15 server programs are not installed.
std::string PgServerPrograms();
// The address of a new, empty database in the shared cluster (started on first use);
// fails the calling test when the cluster cannot start.
std::string NewPgDatabase();
