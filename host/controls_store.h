// Where the player's controls are kept between runs (controls.conf, in the config
// folder), read without trusting the file and written atomically like the state file.
// The text's meaning belongs to the game.
#pragma once
#include <cstddef>
#include <string>

#include "platform/regular_file.h"

constexpr const char* kControlsFileName = "controls.conf";

std::string ControlsFilePath();  // for this process (host/config_folder.h)

// The file's bytes when it is a regular file of at most maxBytes; otherwise the status
// says why nothing was read.
RegularFile LoadControlsText(const std::string& path, size_t maxBytes);

// Replaces the file atomically, making its folders; 0 on success, -1 or -2 as
// SaveTextFile (the file is then untouched).
int SaveControlsText(const std::string& path, const std::string& text);
