// Records the pinned games of tests/data/replays: the automatic player plays each game
// on the headless devices, with the pauses, window size changes, iconifying and game
// over its script asks for, and the replay is written as NAME.replay into the folder
// given. Run it from a folder whose data/ holds the generated assets, after a change
// that alters the game's behaviour on purpose (tests/data/replays/README.md).
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "devices/input.h"
#include "game/constants.h"
#include "support/autoplayer.h"
#include "support/headless_game.h"
#include "support/temp_working_dir.h"

namespace {

struct Event {
  int update;  // before this update
  std::function<void(HeadlessGame&)> act;
  int botRests = 0;  // updates the automatic player keeps its hands off, from here
};

// The back key pressed and let go 8 updates later, opening or closing the pause menu.
std::vector<Event> BackKey(int update) {
  return {{update, [](HeadlessGame& g) { g.KeyDown(kKeyEscape); }, 20},
          {update + 8, [](HeadlessGame& g) { g.KeyUp(kKeyEscape); }}};
}

// Iconified in play: the game comes back with its pause menu open, which the back key
// closes.
std::vector<Event> IconifiedAt(int update) {
  std::vector<Event> events = {{update, [](HeadlessGame& g) {
                                  g.Iconify();
                                  g.window.now += 2.5;  // the loop waits, nothing runs
                                  g.Restore();
                                }, 60}};
  for (const Event& e : BackKey(update + 40)) events.push_back(e);
  return events;
}

std::vector<Event> Join(std::initializer_list<std::vector<Event>> lists) {
  std::vector<Event> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

struct PinnedGame {
  const char* name;
  uint32_t botSeed;
  int width, height;
  int maxUpdates;
  bool mayPause;
  bool untilBackAtMenu;  // stop soon after a game has ended and the menu is back
  std::vector<Event> events;
  uint32_t runSeed = 0;   // a seeded run (as a board's) when not 0
};

const std::vector<PinnedGame>& Games() {
  static const std::vector<PinnedGame> games = {
      {"to-game-over", 7, 640, 480, 60000, false, true, {}},
      {"pauses", 20261213, 640, 480, 4000, false, false,
       Join({BackKey(600), BackKey(700), BackKey(1800), BackKey(1830), BackKey(3000), BackKey(3200)})},
      {"resizes",
       11,
       800,
       600,
       4000,
       false,
       false,
       {{900, [](HeadlessGame& g) { g.Resize(1280, 720); }},
        {1800, [](HeadlessGame& g) { g.Resize(480, 640); }},
        {2700, [](HeadlessGame& g) { g.Resize(640, 480); }}}},
      {"iconify", 5, 640, 480, 3000, false, false, Join({IconifiedAt(200), IconifiedAt(1500), IconifiedAt(2200)})},
      {"seeded", 7, 640, 480, 60000, false, true, {}, 20261213},
  };
  return games;
}

bool Record(const PinnedGame& pinned, const std::string& folder) {
  HeadlessGame game(pinned.width, pinned.height, true);
  if (pinned.runSeed != 0) game.SeedRun(pinned.runSeed);
  game.Create();
  AutoPlayer bot(game, pinned.botSeed);
  bot.mayPause = pinned.mayPause;
  bool ended = false;
  int atMenu = 0, updates = 0, restUntil = 0;
  size_t next = 0;
  for (; updates < pinned.maxUpdates; ++updates) {
    while (next < pinned.events.size() && pinned.events[next].update == updates) {
      const Event& event = pinned.events[next++];
      if (event.botRests > 0) {
        bot.ReleaseAll();
        restUntil = updates + event.botRests;
      }
      event.act(game);
    }
    if (updates >= restUntil) bot.Step();
    game.Update();
    game.Render();
    if (game.game->f_gameOver > 0) ended = true;
    if (ended && (atMenu > 0 || game.game->f_mode == kModeMenu)) ++atMenu;
    if (pinned.untilBackAtMenu && atMenu > 30) break;
  }
  game.Finish();
  const std::vector<uint8_t> bytes = game.Replay();
  const std::string path = folder + "/" + pinned.name + ".replay";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s: %d updates, mode %d, score %d, %s, %zu bytes\n", path.c_str(), static_cast<int>(game.recorder->UpdatesRecorded()), game.game->f_mode,
              game.game->f_score, ended ? "a game ended" : "no game ended", bytes.size());
  if (pinned.untilBackAtMenu && !ended) {
    std::fprintf(stderr, "%s: the game did not end within %d updates\n", pinned.name, pinned.maxUpdates);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER (run where data/ holds the generated assets)\n", argv[0]);
    return 2;
  }
  const std::string folder = std::filesystem::absolute(argv[1]).string();
  const std::string data = std::filesystem::absolute("data").string();
  bool ok = true;
  for (const PinnedGame& pinned : Games()) {
    // Each game from no saved state, in a folder of its own: what one game saves must
    // not change the next, nor the state of whoever runs this.
    TempWorkingDir dir;
    std::filesystem::create_directory_symlink(data, "data");
    ok = Record(pinned, folder) && ok;
  }
  return ok ? 0 : 1;
}
