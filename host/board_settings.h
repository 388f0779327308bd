// The world board's settings: whether it is on, its address and the player's name, kept
// in board.conf in the config folder (host/config_folder.h) as "key = value" lines:
//   board = on            (or off)
//   url = https://board.example/
//   name = Ann
// Read without trusting the file (a regular file of at most a few kilobytes, never a
// FIFO or a device), written atomically. Off, with no address, until the player gives
// one. A replay keeps the settings it was recorded with and stands in for the file.
#pragma once
#include <cstddef>
#include <string>

constexpr const char* kBoardFileName = "board.conf";
constexpr size_t kBoardFileMaxBytes = 4096;
constexpr size_t kBoardUrlMaxLength = 256;

struct BoardSettings {
  bool on = false;
  std::string url;   // "" for none; else http:// or https://, no trailing slash
  std::string name;  // "" for none
  bool Usable() const { return on && !url.empty() && !name.empty(); }
};

// The server's rule for a name: 1 to 16 characters, each an ASCII letter, a digit, a
// space, '-', '_' or '.', and not only spaces.
bool IsBoardPlayerName(const std::string& name);
// http:// or https:// followed by a host, printable ASCII without spaces, at most
// kBoardUrlMaxLength characters.
bool IsBoardUrl(const std::string& url);

// The settings a file's text gives. Lines that are blank or start with '#' are skipped;
// any other line that is not a known key with a good value is left out and named in
// *problems (one line each), the rest still taken.
BoardSettings ParseBoardSettings(const std::string& text, std::string* problems);
std::string BoardSettingsText(const BoardSettings& settings);

std::string BoardFilePath();  // for this process
// The file's settings; defaults (off) when it is missing, and when it is not a regular
// file, too large or unreadable (then with a line on standard error).
BoardSettings LoadBoardSettings(const std::string& path);
// Replaces the file; 0 on success, else as SafeWriteFile.
int SaveBoardSettings(const std::string& path, const BoardSettings& settings);

// This process's settings: what start-up read and the command line gave, or what a
// replay recorded. The game changes them through host/board_client.h.
void UseBoardSettings(const BoardSettings& settings);
const BoardSettings& CurrentBoardSettings();
