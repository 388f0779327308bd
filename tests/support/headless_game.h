// HeadlessGame: the whole game in the test process on the headless devices (images and
// sounds really decoded from data/ in the working directory, nothing drawn or played)
// and a FakeWindow, every hook run through the host's own Invoke calls, so that a
// ReplayRecorder installed as the tap records it as it would record the real loop.
// Each update moves the fake clock on by one update period, as the real loop does.
//
// PlayHeadless plays replay bytes back the way `zorblat --replay FILE --headless
// --replay-speed max` does, in this process.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/app.h"
#include "host/replay_recorder.h"
#include "support/fake_window.h"
#include "support/player_port.h"

class HeadlessGame : public PlayerPort {
 public:
  // make, when given, constructs the game object instead of rtMain (a test subclass).
  // With record, a recorder keeps the replay (crash replays go to crashPath).
  HeadlessGame(int width, int height, bool record, const std::string& crashPath = "",
               rt_ZAP_MyApp* (*make)() = nullptr);
  ~HeadlessGame() override;
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Before Create: every game of the run starts from seed, and the replay says so.
  void SeedRun(uint32_t seed);
  void Create();  // the create hook and the first render
  void Update();
  void Render();
  void Frame() { Update(); Render(); }
  void Iconify();  // the suspend hook, as the loop runs it for an iconified window
  void Restore();  // the resume hook
  void Resize(int width, int height);
  // The trailer; the replay so far.
  void Finish();
  std::vector<uint8_t> Replay() const;

  rt_ZAP_MyApp* Game() override { return game; }
  void KeyDown(int key) override;
  void KeyUp(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown() override { KeyDown(kKeyCodeMouseLeft); }
  void MouseUp() override { KeyUp(kKeyCodeMouseLeft); }

  FakeWindow window;
  rt_ZAP_MyApp* game = nullptr;
  std::unique_ptr<ReplayRecorder> recorder;
};

struct PlaybackResult {
  int status = -1;     // kReplayMatched, kReplayDiffered or kReplayUnreadable
  std::string report;  // the line the player printed, without "Replay NAME: "
  int64_t updates = 0;
  int64_t misjudged = 0;  // stepped: steps whose NextIsUpdate did not say what came next
};
// How a playback is driven: the player's own loop, or one record at a time as a page's
// frames drive it, asking before each step whether an update comes next.
enum class Playback { kWhole, kStepped };
// make as for HeadlessGame. A runtime error during playback ends the process (as it
// ends the game): run such a playback in a child.
PlaybackResult PlayHeadless(const std::vector<uint8_t>& bytes, rt_ZAP_MyApp* (*make)() = nullptr,
                            Playback how = Playback::kWhole);
