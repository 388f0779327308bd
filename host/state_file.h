// Whole-file text saving and loading for the host's state file and text assets.
// Saving replaces the file atomically: a failed write never leaves part of a file.
#pragma once
#include <cstddef>
#include <string>

#include "runtime/string.h"

// The state file's name, in the working directory; used unchanged.
constexpr const char* kStateFileName = ".corvidstate";

// Where the state lives: kStateFileName in the working directory, or in the user's
// XDG data folder (see UserStateFolder) when the game runs from an install.
std::string StateFilePathFor(bool installed, const char* xdgDataHome, const char* home);
std::string StateFilePath();  // for this process, from its environment

// SaveTextFile after creating the file's missing folders, owner-only.
int SaveStateFile(const std::string& path, const String& text);

// Writes text as UTF-8 to path through a temporary file in the same directory,
// renamed over path only once every byte reached the disk.
// 0 on success; -1 when path cannot be written (file, directory or rename refused);
// -2 when fewer bytes were written than encoded. On failure path is untouched.
int SaveTextFile(const char* path, const String& text);

// A real state text is a few hundred bytes; a file larger than this is not one.
constexpr size_t kMaxStateFileBytes = 1024 * 1024;

// The decoded content of the file; empty when it cannot be opened or read, is empty,
// or holds more than kMaxStateFileBytes (such a file is never read whole).
String LoadTextFile(const char* path, bool* oversized = nullptr);
