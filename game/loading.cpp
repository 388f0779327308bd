// Asset loading: the resolution level from the window size, the image, font and sound
// loaders that fill the slots, and the loader that takes one asset per update. A file
// that cannot be loaded leaves its slot empty. Relies on the graphics and audio modules.
#include "framework/data.h"
#include "game/app.h"
#include "game/asset_table.h"

namespace {

// A window side above `above` picks `level` (or the level of a later row it also
// passes): the default 640 x 480 window is already level 2.
struct LevelStep {
  int above, level;
};
constexpr LevelStep kLevelSteps[] = {{630, 2}, {1230, 4}};

// rt_graphics_LoadImage2, except that an atlas too small for its frames gives null
// like a missing file, instead of stopping the program with a runtime error.
rt_graphics_Image* LoadFrames(const String& path, int frameWidth, int frameHeight, int frameCount, int flags) {
  rt_graphics_Image* atlas = rt_graphics_LoadImage(path, 1, 0);
  if (!atlas) return nullptr;
  if (!rt_graphics_FramesFit(atlas->f_width, atlas->f_height, frameWidth, frameHeight, frameCount)) return nullptr;
  return atlas->m_GrabImage(0, 0, frameWidth, frameHeight, frameCount, flags);
}

}  // namespace

void rt_ZAP_MyApp::m_SetLevel() {
  const int width = rt_graphics_DeviceWidth();
  const int height = rt_graphics_DeviceHeight();
  f_hdLevel = 1;
  for (const LevelStep& step : kLevelSteps) {
    if (width > step.above || height > step.above) f_hdLevel = step.level;
  }
  f_hdScale = 1.0f / static_cast<float>(f_hdLevel);  // exact: the levels are powers of two
}

// The file of a level-dependent image: base name, level suffix, ".png".
static String LevelFile(const String& name, int level) {
  return name + String(ZapLevelSuffix(level)) + String(".png");
}

// Fills the slot of one asset table row.
static void LoadAsset(rt_ZAP_MyApp& game, const ZapAsset& row) {
  switch (row.kind) {
    case ZapAssetKind::kImage:
      game.m_LoadImg(row.slot, String(row.name), row.frameWidth, row.frameHeight, row.frames, 1);
      break;
    case ZapAssetKind::kFont:
      game.m_LoadFont(row.slot, String(row.name), row.advanceWidth, row.advanceHeight);
      break;
    case ZapAssetKind::kSound:
      game.m_LoadSFX(row.slot);
      break;
  }
}

int rt_ZAP_MyApp::m_LoadImg(int slot, String name, int width, int height, int frames, int flags) {
  if (slot < 0 || slot >= kImageSlots) return 0;
  const int level = f_hdLevel;
  f_images[slot] = nullptr;
  f_images[slot] = LoadFrames(LevelFile(name, level), width * level, height * level, frames, flags);
  f_imageInfo[ZapInfo(slot, kInfoWidth)] = width * level;
  f_imageInfo[ZapInfo(slot, kInfoHeight)] = height * level;
  f_imageInfo[ZapInfo(slot, kInfoFrames)] = frames;
  return 0;
}

int rt_ZAP_MyApp::m_LoadImgRaw(int slot, String name, int width, int height, int frames, int flags) {
  if (slot < 0 || slot >= kImageSlots) return 0;
  f_images[slot] = nullptr;
  f_images[slot] = LoadFrames(name + String(".png"), width, height, frames, flags);
  f_imageInfo[ZapInfo(slot, kInfoWidth)] = width;
  f_imageInfo[ZapInfo(slot, kInfoHeight)] = height;
  f_imageInfo[ZapInfo(slot, kInfoFrames)] = frames;
  return 0;
}

// Text advances by the character size, not the cell size, at every level.
int rt_ZAP_MyApp::m_LoadFont(int slot, String name, int charWidth, int charHeight) {
  if (slot < 0 || slot >= kImageSlots) return 0;
  const int level = f_hdLevel;
  const int cell = kFontCell * level;
  f_images[slot] = LoadFrames(LevelFile(name, level), cell, cell, kFontFrames, rt_graphics_Image::CentreHandle);
  f_imageInfo[ZapInfo(slot, kInfoWidth)] = charWidth;
  f_imageInfo[ZapInfo(slot, kInfoHeight)] = charHeight;
  f_imageInfo[ZapInfo(slot, kInfoFrames)] = kFontFrames;
  f_fontSlot = slot;
  return 0;
}

// Sound n is "sfx/" and n in three digits; numbers outside the slot table load nothing.
int rt_ZAP_MyApp::m_LoadSFX(int n) {
  if (n < 0 || n >= kSoundSlots) return 0;
  f_sounds[n] = rt_audio_LoadSound(String(ZapSoundFile(n).c_str()));
  return 0;
}

int rt_ZAP_MyApp::m_Reload() {
  f_clsRed = f_clsGreen = f_clsBlue = 0;
  f_clsAlpha = 1;
  m_SetLevel();
  // The loading screen shows the logo and text from its first update on.
  LoadAsset(*this, *ZapFindAsset(false, kImageMakerLogo));
  LoadAsset(*this, *ZapFindAsset(false, kImageFont));
  f_loadStep = 1;
  return 0;
}

int rt_ZAP_MyApp::m_Loader() {
  m_SetLevel();
  if (f_loadStep >= 1 && f_loadStep <= kLoadSteps) {
    for (const ZapAsset& row : kLoadAssets) {
      if (row.step == f_loadStep) LoadAsset(*this, row);
    }
    f_loadStep += 1;
  } else {
    f_loadStep = 0;  // everything is in: the mode work resumes next update
    f_missingData = MissingDataNoticeFrom(rt_data_ReportMissing(), RunningFromInstall());
  }
  m_WaitStart(1);
  return 0;
}

// Never called by the game.
int rt_ZAP_MyApp::m_Loader_WordList() { return 0; }
int rt_ZAP_MyApp::m_GrabImageData(int, int) { return 0; }
