// The music player's song: a tracker score of up to 64 one-bar patterns for
// five voices, read from our text notation and stored as an image whose blue
// channel carries every cell's fields (value x 8).
#pragma once

#include <array>
#include <string>

#include "canvas.h"

namespace assets {

// Data-relative name of the song image, without ".png".
extern const char* const kSongName;

constexpr int kPatterns = 64, kVoiceColumns = 8, kRows = 64, kVoices = 5;
enum Voice { kDrums = 0, kPercussion = 1, kLead = 2, kAccompany = 3, kBass = 4 };

struct Cell {
  int note = 0;    // 1..31; for drums the pad's note (13, 15, 17, 18, 20, 22, 24, 25)
  int volume = 0;  // 0 keep, 1..30 level, 31 cut
  int effect = 0;  // 1/2 slide up/down
  int param = 0;
};

struct Song {
  std::array<std::array<std::array<Cell, kRows>, kVoiceColumns>, kPatterns> cells{};
};

// Parses the notation (described in song_score.cpp); throws std::runtime_error
// naming the line on any mistake, so a bad edit stops the generator.
Song parseSong(const std::string& text);
// Our composition, parsed.
const Song& theSong();
// Writes theSong() into a 64-frame sheet of 64 x 64 frames at level 1.
void paintSong(Sheet& sheet);

}  // namespace assets
