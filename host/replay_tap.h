// The one place a game's run is tapped for replays: the host calls these hooks where
// the game takes what the host hands it (each hook that runs, the input of an update,
// the window size, clock readings, the state file's texts). A recorder writes what it
// sees; a player answers from a file instead of the devices. Null when neither runs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/string.h"

struct gxtkApp;

class ReplayTap {
 public:
  virtual ~ReplayTap() = default;

  // Called once the host has decided the hook runs, just before the application's own.
  virtual void Create(gxtkApp& app) = 0;
  virtual void Update(gxtkApp& app) = 0;  // after the input device gathered the update's input
  virtual void Render(gxtkApp& app) = 0;
  virtual void Suspend(gxtkApp& app) = 0;
  virtual void Resume(gxtkApp& app) = 0;
  // After an update and its collection step.
  virtual void Updated(gxtkApp& app) = 0;
  // After the application's render, before the frame ends: what a tap shows over the game.
  virtual void Overlay(gxtkApp&) {}

  // True while a player answers: the host then reads and writes no state file.
  virtual bool PlayingBack() const = 0;
  // The clock reading the game gets, given the live one (milliseconds).
  virtual int Clock(int live) = 0;
  // The state file text the game gets (a load, or what a save merges with).
  virtual String StateText(const String& live) = 0;
  // Playing back a save: true with the text the recorded save read and merged with,
  // false when it read nothing (its folder could not be made).
  virtual bool SaveRead(String* text) = 0;
  // The result a save of the state file reports.
  virtual int SaveResult(int live) = 0;

  // A live network reply reaches the game before the next update (host/net_door.h): a
  // recorder keeps it. A player delivers its recorded ones itself.
  virtual void NetReply(int64_t, int, const std::string&) {}
  // The replay so far as a whole file with a trailer for the game as it stands; empty
  // where there is none (a player).
  virtual std::vector<uint8_t> Snapshot() const { return {}; }

  // A runtime error (signal 0) or fatal signal is ending the program: a recorder
  // writes its crash replay and returns the file's name (or null); a player says
  // whether the recording ended the same way and ends the process with that status.
  virtual const char* Crash(const char* message, int signal) = 0;
};

extern ReplayTap* replay_tap;

// The runtime's crash hook (dbg_crash_hook) for whichever tap is installed.
const char* ReplayCrashHook(const char* message, int signal);

// What the replays know of the game above the host, set by the top layer at start-up:
// a hash of the game's whole state, the same state as text (one value a line) and its
// score. Null until set (hash and score 0, no text).
struct ReplayProbe {
  uint32_t (*stateHash)() = nullptr;
  std::string (*stateDump)() = nullptr;
  int (*score)() = nullptr;
};
extern ReplayProbe replay_probe;
uint32_t ReplayStateHash();
std::string ReplayStateDump();
int ReplayScore();
