// The player's settings as data: music and effects volume, fewer flashes, and the
// settings.conf text they are kept in ("music_volume = 80"). Pure: no files, no devices.
#pragma once
#include <string>
#include <vector>

#include "game/conf_lines.h"

struct PlayerSettings {
  int musicVolume = 100;    // percent, 0..100, of the music's own level
  int effectsVolume = 100;  // percent, 0..100, of each effect's own level
  // Explosions held steady and faded in and out rather than flickering, for players
  // whom flashing light harms.
  bool reduceFlashing = false;

  bool operator==(const PlayerSettings& o) const {
    return musicVolume == o.musicVolume && effectsVolume == o.effectsVolume && reduceFlashing == o.reduceFlashing;
  }
  bool operator!=(const PlayerSettings& o) const { return !(*this == o); }
};

constexpr int kVolumeMost = 100;
// One step of the settings screen's volume rows.
constexpr int kVolumeStep = 10;

// settings.conf: one "key = value" line per setting, a "#" line being a comment.
std::string FormatPlayerSettings(const PlayerSettings& settings);
// The settings the text gives; a key the text lacks keeps its default. A volume with no
// value, not a whole number or outside 0..100 stays at its default (100), a switch
// other than "yes" or "no" at its default ("no"); an unknown
// key or a key given twice is left out. Each of those is listed with its line.
PlayerSettings ParsePlayerSettings(const std::string& text, std::vector<ConfProblem>* problems);
constexpr size_t kMaxSettingsBytes = 4 * 1024;

// A volume moved by steps, kept within 0..100.
int SteppedVolume(int volume, int steps);
// The share of full level a volume gives, 0..1.
float VolumeShare(int volume);
