// Whole-file text saving and loading for the host's state file and text assets.
// Saving replaces the file atomically: a failed write never leaves part of a file.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "platform/regular_file.h"
#include "runtime/string.h"

// The state file's name, in the working directory; used unchanged.
constexpr const char* kStateFileName = ".corvidstate";

// Where the state lives: kStateFileName in the working directory, or in the user's
// XDG data folder (see UserStateFolder) when the game runs from an install.
std::string StateFilePathFor(bool installed, const char* xdgDataHome, const char* home);
std::string StateFilePath();  // for this process, from its environment

// SaveTextFile after creating the file's missing folders, owner-only. On failure *error
// (when given) receives the errno of the step that failed.
int SaveStateFile(const std::string& path, const String& text, int* error = nullptr);

// A save as one of several copies of the game: under the state folder's lock, reads
// what the state file holds now, hands it to compose, and writes what compose returns.
// A failure is said once per process on standard error, with its reason. 0, -1 or -2
// as SaveTextFile. A stop signal meanwhile waits for the save to end.
int SaveStateComposed(const std::function<String(const String& filed)>& compose);

// Writes text as UTF-8 to path with SafeWriteFile (platform/safe_write.h): 0, -1 or
// -2 as it says, path untouched on failure. A new file is the owner's alone (0600); a
// regular file of the user's keeps its mode; a link at path is replaced, not followed.
int SaveTextFile(const char* path, const String& text, int* error = nullptr);

// A real state text is a few hundred bytes; a file larger than this is not one.
constexpr size_t kMaxStateFileBytes = 1024 * 1024;

// The decoded content of the file; empty when it cannot be opened or read, is empty,
// is not a regular file (a FIFO or device is never opened for reading, so nothing
// blocks) or holds more than kMaxStateFileBytes (never read whole). *status tells which.
// gxtkApp::LoadString reads its data-path files through this too.
String LoadTextFile(const char* path, RegularFileStatus* status = nullptr);
