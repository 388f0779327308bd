// One small configuration file of the game (controls.conf, settings.conf) in the config
// folder: read without trusting the file (regular files only, no links, bounded), written
// atomically like the state file, and stood in for while a replay plays, so a playback
// starts with the text the recording was made with and never touches the player's file.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/regular_file.h"

class ConfStore {
 public:
  // The file's bytes when it is a regular file (not a link) of at most maxBytes;
  // otherwise the status says why nothing was read.
  RegularFile Load(const std::string& path, size_t maxBytes);
  // Replaces the file atomically, making its folders; 0 on success, -1 or -2 as
  // SaveTextFile (the file is then untouched).
  int Save(const std::string& path, const std::string& text);

  // While a replay plays, text stands in for the file: every load gets it (refused as
  // too large when over the load's limit, as the file would be) and every save writes
  // nothing and reports success. Until ended.
  void Play(const std::string& text);
  void EndPlayback();
  // For a recording: the next load gets this read of the file instead of reading it
  // again, so the game starts with exactly what was recorded. Later loads read the file.
  void HandOver(RegularFile read);
  // Drops a read not taken yet (the recording it was for has ended).
  void DropHandOver();

 private:
  std::optional<std::string> played_;      // the playback's text
  std::optional<RegularFile> handedOver_;  // a recording's read, for the next load
};

// What a recording keeps of such a file: more than any file the game accepts, so a file
// too large for the game is kept as read and refused again on playback.
constexpr size_t kConfKeptBytes = 64 * 1024;
