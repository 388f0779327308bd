// The world board in the game (docs/board-api.md, host/board_client.h): a game started
// while the board is on first asks for a token (free, or Daily's) and starts from the
// token's seed; its run is sent at game over and the rank that comes back is shown. The
// "World board" screen says what is sent where, turns the board on and off, starts
// Daily and lists the top of today's daily and of the free board. Every answer reaches
// the game through the recorded network door, so a replay goes the same way.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct rt_ZAP_MyApp;
struct TitleLayout;

// What the game holds of the board.
struct ZapBoard {
  int waiting = 0;         // for a token: 0 not, kBoardFree or kBoardDaily
  int64_t request = 0;     // the token request in flight
  int waited = 0;          // updates spent waiting for it
  std::string token;       // the running game's token; empty: the game is not sent
  int64_t submit = 0;      // the run's submission in flight
  std::string line;        // what the title menu and game over say of the board
  bool screenOpen = false; // the World board screen
  int row = 0;             // its chosen button
  std::array<int64_t, 2> lists{};                   // daily, free list requests in flight
  std::array<std::vector<std::string>, 2> rows;    // their lines, once loaded
  std::array<std::string, 2> listState;            // "Loading...", an error line, or ""
};

constexpr int kBoardFree = 1, kBoardDaily = 2;
// Updates the game waits on a token beyond the transport's own timeout (5 s) before it
// gives up by itself.
constexpr int kBoardWaitMost = 6 * 60;
constexpr int kBoardListLength = 10;

// Whether a start from the title menu is the board's to make: the board is on, so a
// token is asked for first (true; the game starts when it comes). false: start now,
// unseeded by the board.
bool ZapBoardStart(rt_ZAP_MyApp* game, bool daily);
// Waiting for a token: the menu's buttons rest and "Connecting..." shows.
bool ZapBoardBusy(const rt_ZAP_MyApp* game);
// The title menu's part, every menu update: the "World board" and "Daily" entries, the
// wait for a token with its cancel, the submission's answer and the board's line.
void ZapBoardMenu(rt_ZAP_MyApp* game, const TitleLayout& layout, float slide, bool boxOpen);
// The World board screen, instead of the menu while open.
void ZapBoardScreenUpdate(rt_ZAP_MyApp* game);
// At game over's hand-over to the menu: sends the run of a board game.
void ZapBoardGameOver(rt_ZAP_MyApp* game);
// The line a server's name is shown as: characters the font lacks become '?'.
std::string ZapBoardShownName(const std::string& name);
