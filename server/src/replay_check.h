// Verifying one replay with the game itself: `zorblat --verify FILE --json` in a child
// process, in a private temporary folder holding the file and a `data` link to the
// game's assets, under limits on CPU time, address space, file size and wall time, so
// no file can hurt the server.
#pragma once
#include <cstdint>
#include <string>

// A game built with AddressSanitizer reserves terabytes of address space for its shadow
// memory and cannot start under an address-space limit. The sanitized build makes this
// server and the game beside it the same way, so a sanitized server sets none.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORBLAT_SCORES_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZORBLAT_SCORES_SANITIZED 1
#endif
#ifdef ZORBLAT_SCORES_SANITIZED
constexpr int64_t kVerifyAddressSpaceBytes = 0;
#else
constexpr int64_t kVerifyAddressSpaceBytes = int64_t(2) << 30;
#endif

struct ReplayCheckLimits {
  int cpuSeconds = 120;
  int64_t addressSpaceBytes = kVerifyAddressSpaceBytes;  // 0: none
  int64_t fileSizeBytes = int64_t(16) << 20;  // what the game may write (it writes nothing here)
  int wallSeconds = 180;
};

struct ReplayCheckSetup {
  std::string game;      // the zorblat executable
  std::string gameData;  // the generated asset folder the game reads as ./data/
  std::string tempRoot;  // where private folders are made; "" for $TMPDIR or /tmp
  ReplayCheckLimits limits;
};

struct ReplayCheck {
  enum class Outcome {
    kVerdict,   // the game said what it found, below
    kStopped,   // killed by a limit, or it said nothing readable: the file is not accepted
    kBroken,    // the server could not run the game at all (its own fault)
  };
  Outcome outcome = Outcome::kBroken;
  int status = -1;        // the game's: 0 matched, 1 went another way, 2 damaged or refused
  uint32_t seed = 0;
  bool seedFlagged = false;  // the game reported whether the run was seeded
  bool seeded = false;
  int64_t updates = 0;    // the whole file's
  double seconds = 0;     // game time of the whole file
  // The last game's own updates and game time, when the game reports them (a run that
  // waited on the menus before its game); else the whole file's.
  int64_t gameUpdates = 0;
  double gameSeconds = 0;
  int score = 0;
  std::string reason;     // the game's words, or why there is no verdict
};

ReplayCheck CheckReplay(const ReplayCheckSetup& setup, const std::string& replay);
