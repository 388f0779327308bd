// Option parsing by hand: a dozen long options with one value each.
#include "server_options.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

const char kUsage[] =
    "usage: zorblat-scores [--port N] [--host ADDRESS] [--db sqlite:FILE|postgresql://...]\n"
    "                      [--web DIR] [--game PATH] [--game-data DIR] [--workers N] [--queue N]\n"
    "                      [--rate PER_SECOND] [--burst N] [--verify-seconds N]\n"
    "The world board server of Zorblat (docs/board-api.md). Defaults: port 8081, host 0.0.0.0,\n"
    "--db sqlite:$XDG_DATA_HOME/zorblat/scores.sqlite, --game zorblat beside this program,\n"
    "--game-data the installed game's data, one worker per core, a queue of 8, 5 requests a\n"
    "second per address with bursts of 60 (--rate 0: no limit), 180 s per verification.\n";

// Where the game and its data are, from this program's own place: an install has
// games/zorblat beside games/zorblat-scores and the data in share/zorblat/data; the build
// folder has build/zorblat above build/server/zorblat-scores and the data where the build
// wrote it.
void FindGame(ReplayCheckSetup& check) {
  std::error_code error;
  // On failure read_symlink sets error and gives an empty path, so both lookups below become
  // relative to the working folder.
  const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  if (std::filesystem::exists(bin / "zorblat")) {
    check.game = (bin / "zorblat").string();
    check.gameData = (bin.parent_path() / "share/zorblat/data").string();
  } else {
    check.game = (bin.parent_path() / "zorblat").string();
    // ZORBLAT_BUILD_DATA is fixed when this program is built.
    check.gameData = ZORBLAT_BUILD_DATA;
  }
}

// Valid only when the whole non-empty text is one number within [low, high]: "80x" fails because
// end points at 'x', "1e3" passes as 1000, and "nan" fails because NaN compares false with both
// bounds.
bool ReadNumber(const std::string& text, double low, double high, double& out) {
  char* end = nullptr;
  out = strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0' && out >= low && out <= high;
}

}  // namespace

std::string DefaultDb() {
  const char* data = getenv("XDG_DATA_HOME");
  const char* home = getenv("HOME");
  // Falls back to $HOME/.local/share, and to ./.local/share when HOME is unset too.
  std::string folder = data && *data ? data : std::string(home ? home : ".") + "/.local/share";
  return "sqlite:" + folder + "/zorblat/scores.sqlite";
}

std::optional<ServerOptions> ReadServerOptions(int argc, char** argv, int& exitStatus) {
  ServerOptions o;
  std::map<std::string, std::string> given;
  // This pass only pairs names with values: every option takes exactly one, so an option given
  // last without a value is refused, and a repeated option keeps its last value as the map entry
  // is overwritten.
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--help") {
      fputs(kUsage, stdout);
      exitStatus = 0;
      return std::nullopt;
    }
    if (name.rfind("--", 0) != 0 || i + 1 >= argc) {
      fprintf(stderr, "zorblat-scores: %s\n%s", (name + (i + 1 >= argc ? " needs a value" : "?")).c_str(), kUsage);
      exitStatus = 2;
      return std::nullopt;
    }
    given[name.substr(2)] = argv[++i];
  }
  // Defaults are set after collecting and before applying, so given options override FindGame's
  // guesses.
  FindGame(o.setup.check);
  o.setup.db = DefaultDb();
  double n = 0;
  // The map walks names in sorted order, not command-line order; no option here touches another's
  // field, so the order changes nothing.
  for (const auto& [name, value] : given) {
    bool ok = true;
    // The comma expression stores the number even when it is out of range, but the refusal below
    // then returns before o is used.
    if (name == "port") ok = ReadNumber(value, 1, 65535, n), o.port = static_cast<int>(n);
    else if (name == "host") o.host = value;
    else if (name == "db") o.setup.db = value;
    else if (name == "web") o.setup.webDir = value;
    else if (name == "game") o.setup.check.game = value;
    else if (name == "game-data") o.setup.check.gameData = value;
    else if (name == "workers") ok = ReadNumber(value, 1, 1024, n), o.setup.workers = static_cast<int>(n);
    else if (name == "queue") ok = ReadNumber(value, 0, 100000, n), o.setup.waiting = static_cast<int>(n);
    else if (name == "rate") ok = ReadNumber(value, 0, 1e9, o.setup.ratePerSecond);
    else if (name == "burst") ok = ReadNumber(value, 1, 1e9, o.setup.rateBurst);
    else if (name == "verify-seconds") {
      // One value sets both the wall and CPU limits, replacing the separate defaults.
      ok = ReadNumber(value, 1, 86400, n);
      o.setup.check.limits.wallSeconds = static_cast<int>(n);
      o.setup.check.limits.cpuSeconds = static_cast<int>(n);
    } else {
      fprintf(stderr, "zorblat-scores: unknown option --%s\n%s", name.c_str(), kUsage);
      exitStatus = 2;
      return std::nullopt;
    }
    if (!ok) {
      fprintf(stderr, "zorblat-scores: --%s %s is out of range\n", name.c_str(), value.c_str());
      exitStatus = 2;
      return std::nullopt;
    }
  }
  // Checked after all options so --game and --game-data can correct a failed guess; the game must
  // be executable and the data a folder.
  if (access(o.setup.check.game.c_str(), X_OK) != 0 || !std::filesystem::is_directory(o.setup.check.gameData)) {
    fprintf(stderr, "zorblat-scores: cannot use the game %s with data %s (--game, --game-data)\n",
            o.setup.check.game.c_str(), o.setup.check.gameData.c_str());
    exitStatus = 2;
    return std::nullopt;
  }
  return o;
}
