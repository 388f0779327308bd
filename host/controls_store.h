// Where the player's controls are kept between runs (controls.conf, in the config
// folder), read without trusting the file and written atomically like the state file.
// The text's meaning belongs to the game. A replay can stand in for the file, so that
// the game starts with the controls a recording was made with.
#pragma once
#include <cstddef>
#include <string>

#include "host/conf_store.h"
#include "platform/regular_file.h"

constexpr const char* kControlsFileName = "controls.conf";

std::string ControlsFilePath();  // for this process (host/config_folder.h)

// The file's bytes when it is a regular file of at most maxBytes; otherwise the status
// says why nothing was read.
RegularFile LoadControlsText(const std::string& path, size_t maxBytes);

// Replaces the file atomically, making its folders; 0 on success, -1 or -2 as
// SaveTextFile (the file is then untouched).
int SaveControlsText(const std::string& path, const std::string& text);

// What a recording keeps of the file: more than any controls file the game accepts, so
// a file too large for the game is kept as read and refused again on playback.
constexpr size_t kControlsKeptBytes = kConfKeptBytes;

// While a replay plays, text stands in for the file: every load gets it (refused as too
// large when over the load's limit, as the file would be) and every save writes nothing
// and reports success, so a playback never touches the player's file. Until ended.
void PlayControlsText(const std::string& text);
void EndControlsPlayback();
// For a recording: the next load gets this read of the file instead of reading it
// again, so the game starts with exactly what was recorded. Later loads read the file.
void HandOverControlsRead(RegularFile read);
// Drops a read not taken yet (the recording it was for has ended).
void DropControlsHandOver();
