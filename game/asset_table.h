// The images, fonts and sounds the loader fills its slots with, one row each, in
// loading order. The loader walks it one row per update, the asset generator
// writes a file for every row, and the tests and docs/assets.md are checked
// against it: adding a sound is one row here plus its synthesis in tools/assets.
// Plain constants only, so the generator can read it without linking the game.
#pragma once

#include <algorithm>
#include <string>

#include "game/constants.h"

enum class ZapAssetKind { kImage, kFont, kSound };

// A font atlas is 128 square cells of 16 pixels at level 1; the character advance
// (the row's advance fields) is smaller than the cell.
constexpr int kFontCell = 16;
constexpr int kFontFrames = 128;

struct ZapAsset {
  ZapAssetKind kind;
  int slot;          // f_images or f_sounds slot
  const char* name;  // image: path below the data folder without level suffix or
                     // ".png" (written at levels 1, 2 and 4); sound: unused (see ZapSoundFile)
  int frameWidth;    // image and font: frame size at level 1; sound: 0
  int frameHeight;
  int frames;        // frames the atlas is cut into
  int advanceWidth;  // font: character advance in pixels at every level; otherwise 0
  int advanceHeight;
};

constexpr ZapAsset ZapImage(int slot, const char* name, int width, int height, int frames) {
  return {ZapAssetKind::kImage, slot, name, width, height, frames, 0, 0};
}
constexpr ZapAsset ZapFont(int slot, const char* name, int advanceWidth, int advanceHeight) {
  return {ZapAssetKind::kFont, slot, name, kFontCell, kFontCell, kFontFrames, advanceWidth, advanceHeight};
}
constexpr ZapAsset ZapSound(int slot) { return {ZapAssetKind::kSound, slot, "", 0, 0, 0, 0, 0}; }

// The loader takes one row per update, in this order; the loading screen's logo
// and font are also loaded before the first update, so that screen can draw at once.
constexpr ZapAsset kLoadAssets[] = {
    ZapImage(kImageIcons, "common/icons", 32, 32, 16),
    ZapImage(kImageButtons, "common/Buttons", 64, 64, 16),
    ZapImage(kImageDpad, "common/dpad", 32, 32, 16),
    ZapImage(kImageICade, "common/icade", 64, 64, 2),
    ZapImage(kImageMakerLogo, "common/VexoLogo", 256, 256, 1),
    ZapFont(kImageFont, "fonts/editundo", 7, 10),
    ZapSound(kSoundSpare1),
    ZapSound(kSoundSpare95),
    ZapSound(kSoundBlip),
    ZapSound(kSoundConfirm),
    ZapImage(kImageBackdrop, "menu", 256, 256, 4),
    ZapImage(kImageTitleLogo, "logo", 256, 128, 1),
    ZapImage(kImageParts, "parts", 8, 8, 16),
    ZapImage(kImageBadges, "BadgesA", 64, 64, 64),
    ZapImage(kImageTanks, "tanks", 16, 16, 16),
    ZapImage(kImageBags, "bags", 16, 16, 16),
    ZapImage(kImageExplosion, "xplod", 16, 16, 16),
    ZapSound(kSoundTankArrives),
    ZapSound(kSoundThrow),
    ZapSound(kSoundPickup),
    ZapSound(kSoundBounce),
    ZapSound(kSoundExplosion),
};
constexpr int kLoadAssetCount = static_cast<int>(sizeof kLoadAssets / sizeof kLoadAssets[0]);
// Updates a whole loading takes: one per row, then one that ends it (f_loadStep
// runs 1..kLoadUpdates, then 0).
constexpr int kLoadUpdates = kLoadAssetCount + 1;
// The row of an image, font or sound slot; null when no row fills it.
constexpr const ZapAsset* ZapFindAsset(bool sound, int slot) {
  for (const ZapAsset& row : kLoadAssets) {
    if ((row.kind == ZapAssetKind::kSound) == sound && row.slot == slot) return &row;
  }
  return nullptr;
}

// Sound n is "sfx/" and n in three digits and ".wav", below the data folder.
inline std::string ZapSoundFile(int slot) {
  const std::string digits = std::to_string(slot);
  return "sfx/" + std::string(3 - std::min<size_t>(3, digits.size()), '0') + digits + ".wav";
}

// An image's file at level 1, 2 or 4 is its name, this suffix and ".png".
constexpr const char* ZapLevelSuffix(int level) { return level == 2 ? "-hd" : level == 4 ? "-hd2" : ""; }
inline std::string ZapImageFile(const char* name, int level) {
  return std::string(name) + ZapLevelSuffix(level) + ".png";
}
