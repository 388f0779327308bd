// The world board's client (docs/board-api.md) for the game: the requests it makes
// through the network door (host/net_door.h), so every answer is recorded, and readers
// of the answers. Outside the game, the host keeps a run that could not be sent (no
// answer, or the board busy) in the data folder and sends it again once the board
// answers, while its token is good.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "host/board_settings.h"
#include "host/http_transport.h"

// How long the game gives the board, in milliseconds: a token must come quickly (the
// player waits on "Connecting..."), a run is verified by playing it (about a minute).
constexpr int kBoardTokenTimeoutMs = 5000;
constexpr int kBoardSubmitTimeoutMs = 90000;
constexpr int kBoardListTimeoutMs = 10000;
// A token is good this long from its issue (a daily one only on its UTC day as well).
constexpr long kBoardTokenSeconds = 6L * 60 * 60;
// The largest replay a kept run may hold (the board's own limit) and the kept file.
constexpr size_t kBoardMaxReplayBytes = size_t(8) << 20;

struct BoardToken {
  std::string token;
  uint32_t seed = 0;
  std::string mode;  // "daily" or "free"
  std::string day;   // YYYY-MM-DD
};
struct BoardRank {
  int rank = 0;
  int score = 0;
  std::string board;
};
struct BoardEntry {
  int rank = 0;
  std::string name;
  int score = 0;
};
// Readers of the answers' bodies; false when the body is not what the interface says.
bool ReadBoardToken(const std::string& body, BoardToken* token);
bool ReadBoardRank(const std::string& body, BoardRank* rank);
bool ReadBoardEntries(const std::string& body, std::vector<BoardEntry>* entries, size_t most);
// text with every byte but letters, digits and -_.~ as %XX.
std::string PercentEncoded(const std::string& text);

// For the game. The settings in force (the board is on only when Usable()).
const BoardSettings& rt_board_Settings();
// Turns the board on or off and keeps that in board.conf (not while a replay plays).
void rt_board_SetOn(bool on);
// Requests; each returns the door's request number, or 0 when the board is not usable.
int64_t rt_board_StartRun(bool daily);
// The run so far (taken after this update) with token and the player's name.
int64_t rt_board_Submit(const std::string& token);
int64_t rt_board_List(bool daily, int limit);

// For the host: hooks the door so that runs that could not be sent are kept in folder
// and sent again, and sends the kept ones now. now gives the UTC time (seconds).
void StartBoardOutbox(const std::string& folder, std::time_t (*now)());
void StopBoardOutbox();
// The data folder's queue of unsent runs, for this process.
std::string BoardOutboxFolder();
// A kept run's file, and whether a kept run's token is still good at now.
std::string KeptRunText(const std::string& url, const std::string& mode, const std::string& day, std::time_t issued,
                        const std::string& replay);
struct KeptRun {
  std::string url, mode, day;
  std::time_t issued = 0;
  std::string replay;
};
bool ReadKeptRun(const std::string& text, KeptRun* run);
bool KeptRunValid(const KeptRun& run, std::time_t now);
