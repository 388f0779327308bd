// The cluster: initdb, pg_ctl start and stop through the shell, a database per test.
#include "pg_cluster.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pqxx/pqxx>

namespace {

// Runs one PostgreSQL cluster for the whole test program. The first NewPgDatabase call starts it
// through PgCluster::Start, which runs initdb and pg_ctl as shell commands, and each call uses the
// admin address to create a new numbered database. The cluster listens only on a Unix socket in
// its temporary folder. gtest calls TearDown after the last test, which stops the server and
// deletes the folder. Start does its work at most once, so after a failure later calls get the
// empty address and no retry.
const char kPrograms[] = "/usr/lib/postgresql/15/bin";

// Stores the reason and returns the empty address, so each failure in Start takes a single return.
std::string Refuse(std::string& why, const std::string& reason) {
  why = reason;
  return "";
}

// The end of a log, for a failure's message (the folder goes at the end of the run).
std::string Tail(const std::string& file) {
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Keeps only the last 1500 characters so that a long log does not swamp the failure message.
  return text.size() > 1500 ? text.substr(text.size() - 1500) : text;
}

class PgCluster : public ::testing::Environment {
 public:
  // The connection address of the cluster's "postgres" database, or "" with the reason.
  std::string Start(std::string& why) {
    if (started_) return address_;
    started_ = true;
    char pattern[] = "/tmp/zorblat-pg-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return Refuse(why, "no temporary folder");
    folder_ = pattern;
    if (geteuid() == 0) {
      // The server refuses to run as root.
      const struct passwd* nobody = getpwnam("nobody");
      if (nobody == nullptr || chown(folder_.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
        return Refuse(why, "cannot give " + folder_ + " to nobody");
      }
      // Every Shell command gets this prefix, so initdb and pg_ctl run as nobody, who owns the
      // folder.
      as_ = "runuser -u nobody -- ";
    }
    const std::string data = folder_ + "/data";
    const std::string log = folder_ + "/setup.log";  // written by this process
    const std::string serverLog = folder_ + "/server.log";  // by the server's own user
    // With trust authentication the postgres user connects without a password; --no-sync skips
    // flushing the new files to disk.
    if (Shell(std::string(kPrograms) + "/initdb -D " + data + " -A trust -U postgres -E UTF8 --no-sync > " + log +
              " 2>&1") != 0) {
      return Refuse(why, "initdb failed: " + Tail(log));
    }
    // -w waits until the server accepts connections. The empty listen_addresses turns off TCP,
    // leaving only the socket in folder_, and fsync off gives up durability for speed.
    if (Shell(std::string(kPrograms) + "/pg_ctl -D " + data + " -l " + serverLog + " -w -o \"-p 5432 -k " + folder_ +
              " -c listen_addresses='' -c fsync=off -c max_connections=200\" start >> " + log + " 2>&1") != 0) {
      return Refuse(why, "pg_ctl start failed: " + Tail(log) + Tail(serverLog));
    }
    running_ = true;
    address_ = "postgresql:///postgres?host=" + folder_ + "&port=5432&user=postgres";
    return address_;
  }

  void TearDown() override {
    // The fast stop mode disconnects open sessions instead of waiting for them to end.
    if (running_) Shell(std::string(kPrograms) + "/pg_ctl -D " + folder_ + "/data -m fast -w stop > /dev/null 2>&1");
    running_ = false;
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

  const std::string& folder() const { return folder_; }

 private:
  int Shell(const std::string& command) { return std::system((as_ + command).c_str()); }
  bool started_ = false;
  bool running_ = false;
  std::string folder_;
  std::string as_;
  std::string address_;
};

// Registering at static initialisation hands the object to gtest, which runs TearDown after all
// tests.
PgCluster* const cluster = static_cast<PgCluster*>(::testing::AddGlobalTestEnvironment(new PgCluster));

}  // namespace

std::string PgServerPrograms() {
  return std::filesystem::exists(std::string(kPrograms) + "/initdb") ? kPrograms : "";
}

std::string NewPgDatabase() {
  std::string why;
  const std::string admin = cluster->Start(why);
  if (admin.empty()) {
    ADD_FAILURE() << "the PostgreSQL test cluster did not start: " << why;
    return "";
  }
  // The counter lasts across calls, so names such as board_1 and board_2 never repeat within one
  // run.
  static int made = 0;
  const std::string name = "board_" + std::to_string(++made);
  pqxx::connection c(admin);
  // CREATE DATABASE cannot run inside a transaction block, hence the nontransaction.
  pqxx::nontransaction(c).exec("CREATE DATABASE " + name);
  return "postgresql:///" + name + "?host=" + cluster->folder() + "&port=5432&user=postgres";
}
