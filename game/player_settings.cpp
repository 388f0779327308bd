// The player's settings: defaults, the settings.conf text, and volume arithmetic.
// Each key is listed once below; reading, writing and the given-twice check follow it.
#include "game/player_settings.h"

#include <algorithm>
#include <cstdlib>

namespace {

// One volume key of settings.conf and the int member of PlayerSettings it reads and writes through
// a pointer to member; both the format and the parse loops walk this table, so a new volume key
// needs only a row here.
struct VolumeKey {
  const char* name;
  int PlayerSettings::*field;
};
constexpr VolumeKey kVolumeKeys[] = {
    {"music_volume", &PlayerSettings::musicVolume},
    {"effects_volume", &PlayerSettings::effectsVolume},
};
// The row count sizes the given-twice flags in ParsePlayerSettings.
constexpr int kVolumeKeyCount = static_cast<int>(sizeof(kVolumeKeys) / sizeof(kVolumeKeys[0]));

struct SwitchKey {
  const char* name;
  bool PlayerSettings::*field;
};
constexpr SwitchKey kSwitchKeys[] = {
    {"reduce_flashing", &PlayerSettings::reduceFlashing},
};
constexpr int kSwitchKeyCount = static_cast<int>(sizeof(kSwitchKeys) / sizeof(kSwitchKeys[0]));
// Switch values are compared whole against these, so "Yes" is not yes or no.
constexpr const char* kYes = "yes";
constexpr const char* kNo = "no";

// A whole number 0..100 written in decimal digits (no sign, no blanks inside), or -1.
int VolumeValue(const std::string& value) {
  // More than three characters is refused before atoi, so "0100" gives -1; up to three digits atoi
  // cannot overflow, and "999" then fails the kVolumeMost check.
  if (value.empty() || value.size() > 3) return -1;
  for (char c : value) {
    if (c < '0' || c > '9') return -1;
  }
  const int v = std::atoi(value.c_str());
  return v <= kVolumeMost ? v : -1;
}

}  // namespace

std::string FormatPlayerSettings(const PlayerSettings& settings) {
  std::string text =
      "# Zorblat's settings. Volumes are percent, 0 (silent) to 100 (full).\n";
  for (const VolumeKey& key : kVolumeKeys) {
    // For example: "music_volume = 80".
    text += std::string(key.name) + " = " + std::to_string(settings.*key.field) + "\n";
  }
  for (const SwitchKey& key : kSwitchKeys) {
    text += std::string(key.name) + " = " + (settings.*key.field ? kYes : kNo) + "\n";
  }
  return text;
}

PlayerSettings ParsePlayerSettings(const std::string& text, std::vector<ConfProblem>* problems) {
  PlayerSettings result;
  bool given[kVolumeKeyCount] = {};
  bool switchGiven[kSwitchKeyCount] = {};
  auto tell = [problems](int line, const std::string& what) {
    if (problems) problems->push_back({line, what});
  };
  for (const ConfLine& line : ReadConfLines(text, kMaxSettingsBytes, problems)) {
    int sw = 0;
    while (sw < kSwitchKeyCount && line.key != kSwitchKeys[sw].name) ++sw;
    if (sw < kSwitchKeyCount) {
      const SwitchKey& key = kSwitchKeys[sw];
      if (switchGiven[sw]) {
        tell(line.number, std::string(key.name) + " given twice");
      } else if (line.value == kYes || line.value == kNo) {
        switchGiven[sw] = true;
        result.*key.field = line.value == kYes;
      } else {
        // A bad value still marks the switch as given, so a later valid line for it is reported as
        // given twice and the default stays.
        switchGiven[sw] = true;
        tell(line.number, std::string(key.name) + " \"" + line.value.substr(0, 24) + "\" is not yes or no; " +
                              (PlayerSettings{}.*key.field ? kYes : kNo) + " is used");
      }
      continue;
    }
    int k = 0;
    while (k < kVolumeKeyCount && line.key != kVolumeKeys[k].name) ++k;
    if (k == kVolumeKeyCount) {
      tell(line.number, "unknown setting \"" + line.key.substr(0, 24) + "\"");
      continue;
    }
    if (given[k]) {
      tell(line.number, std::string(kVolumeKeys[k].name) + " given twice");
      continue;
    }
    // Marked before the value is checked, as with switches: after a bad volume, a later line for
    // the same key counts as given twice.
    given[k] = true;
    const int volume = VolumeValue(line.value);
    if (volume < 0) {
      // The value is cut to 24 characters in the message; result already holds the default of 100.
      tell(line.number, std::string(kVolumeKeys[k].name) + " \"" + line.value.substr(0, 24) +
                            "\" is not a whole number from 0 to 100; 100 is used");
      continue;
    }
    result.*kVolumeKeys[k].field = volume;
  }
  if (problems) {
    // Problems from ReadConfLines and from this loop end up in line order, and the stable sort
    // keeps their order within one line.
    std::stable_sort(problems->begin(), problems->end(),
                     [](const ConfProblem& a, const ConfProblem& b) { return a.line < b.line; });
  }
  return result;
}

int SteppedVolume(int volume, int steps) {
  // For example, 95 stepped by +1 gives 105, which is clamped to 100; 5 stepped by -1 gives 0.
  return std::clamp(volume + steps * kVolumeStep, 0, kVolumeMost);
}

// The volume is clamped before dividing: 80 gives 0.8, -5 gives 0, 150 gives 1.
float VolumeShare(int volume) { return static_cast<float>(std::clamp(volume, 0, kVolumeMost)) / kVolumeMost; }
