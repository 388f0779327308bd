// The images, fonts and sounds the loader fills its slots with, one row each, in
// loading order. The loader takes the rows of one step per update, the asset
// generator writes a file for every row, and the tests and docs/assets.md are
// checked against it: adding a sound is one row here plus its synthesis in
// tools/assets/sounds.cpp. A new row joins the last step, so loading takes as many
// updates as before and a recorded game plays on unchanged.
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
  int step;          // the loading update (f_loadStep) that loads it
};

constexpr ZapAsset ZapImage(int step, int slot, const char* name, int width, int height, int frames) {
  return {ZapAssetKind::kImage, slot, name, width, height, frames, 0, 0, step};
}
constexpr ZapAsset ZapFont(int step, int slot, const char* name, int advanceWidth, int advanceHeight) {
  return {ZapAssetKind::kFont, slot, name, kFontCell, kFontCell, kFontFrames, advanceWidth, advanceHeight, step};
}
constexpr ZapAsset ZapSound(int step, int slot) { return {ZapAssetKind::kSound, slot, "", 0, 0, 0, 0, 0, step}; }

// In loading order; steps never go back and none is skipped. The loading screen's
// logo and font are also loaded before the first update, so that screen can draw at once.
constexpr ZapAsset kLoadAssets[] = {
    ZapImage(1, kImageIcons, "common/icons", 32, 32, 16),
    ZapImage(2, kImageButtons, "common/Buttons", 64, 64, 16),
    ZapImage(3, kImageDpad, "common/dpad", 32, 32, 16),
    ZapImage(4, kImageICade, "common/icade", 64, 64, 2),
    ZapImage(5, kImageMakerLogo, "common/VexoLogo", 256, 256, 1),
    ZapFont(6, kImageFont, "fonts/editundo", 7, 10),
    ZapSound(7, kSoundSpare1),
    ZapSound(8, kSoundSpare95),
    ZapSound(9, kSoundBlip),
    ZapSound(10, kSoundConfirm),
    ZapImage(11, kImageBackdrop, "menu", 256, 256, 4),
    ZapImage(12, kImageTitleLogo, "logo", 256, 128, 1),
    ZapImage(13, kImageParts, "parts", 8, 8, 16),
    ZapImage(14, kImageBadges, "BadgesA", 64, 64, 64),
    ZapImage(15, kImageTanks, "tanks", 16, 16, 16),
    ZapImage(16, kImageBags, "bags", 16, 16, 16),
    ZapImage(17, kImageExplosion, "xplod", 16, 16, 16),
    ZapSound(18, kSoundTankArrives),
    ZapSound(19, kSoundThrow),
    ZapSound(20, kSoundPickup),
    ZapSound(21, kSoundBounce),
    ZapSound(22, kSoundExplosion),
};
constexpr int kLoadAssetCount = static_cast<int>(sizeof kLoadAssets / sizeof kLoadAssets[0]);
// Updates a whole loading takes: one per step, then one that ends it (f_loadStep
// runs 1..kLoadUpdates, then 0).
constexpr int kLoadSteps = kLoadAssets[kLoadAssetCount - 1].step;
constexpr int kLoadUpdates = kLoadSteps + 1;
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
