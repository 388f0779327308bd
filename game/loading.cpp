// Asset loading: the resolution level from the window size, the image, font and sound
// loaders that fill the slots, and the loader that takes one asset per update. A file
// that cannot be loaded leaves its slot empty. Relies on the graphics and audio modules.
#include "game/app.h"
#include "platform/data_path.h"
#include "platform/install_paths.h"

namespace {

// A window side above `above` picks `level` (or the level of a later row it also
// passes): the default 640 x 480 window is already level 2.
struct LevelStep {
  int above, level;
};
constexpr LevelStep kLevelSteps[] = {{630, 2}, {1230, 4}};
constexpr int kFontCell = 16;     // font cells are 16 x 16 at level 1
constexpr int kFontFrames = 128;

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
  if (level == 2) return name + String("-hd") + String(".png");
  if (level == 4) return name + String("-hd2") + String(".png");
  return name + String(".png");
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
  String prefix = n <= 9 ? String("sfx/00") : String("sfx/0");
  f_sounds[n] = rt_audio_LoadSound(prefix + String(n) + String(".wav"));
  return 0;
}

int rt_ZAP_MyApp::m_Reload() {
  f_clsRed = f_clsGreen = f_clsBlue = 0;
  f_clsAlpha = 1;
  m_SetLevel();
  // The loading screen shows the logo and text from its first update on.
  m_LoadImg(kImageMakerLogo, String("common/VexoLogo"), 256, 256, 1, 1);
  m_LoadFont(kImageFont, String("fonts/editundo"), 7, 10);
  f_loadStep = 1;
  return 0;
}

int rt_ZAP_MyApp::m_Loader() {
  m_SetLevel();
  bool loaded = true;
  switch (f_loadStep) {
    case 1: m_LoadImg(kImageIcons, String("common/icons"), 32, 32, 16, 1); break;
    case 2: m_LoadImg(kImageButtons, String("common/Buttons"), 64, 64, 16, 1); break;
    case 3: m_LoadImg(kImageDpad, String("common/dpad"), 32, 32, 16, 1); break;
    case 4: m_LoadImg(kImageICade, String("common/icade"), 64, 64, 2, 1); break;
    case 5: m_LoadImg(kImageMakerLogo, String("common/VexoLogo"), 256, 256, 1, 1); break;
    case 6: m_LoadFont(kImageFont, String("fonts/editundo"), 7, 10); break;
    case 7: m_LoadSFX(kSoundSpare1); break;
    case 8: m_LoadSFX(kSoundSpare95); break;
    case 9: m_LoadSFX(kSoundBlip); break;
    case 10: m_LoadSFX(kSoundConfirm); break;
    case 11: m_LoadImg(kImageBackdrop, String("menu"), 256, 256, 4, 1); break;
    case 12: m_LoadImg(kImageTitleLogo, String("logo"), 256, 128, 1, 1); break;
    case 13: m_LoadImg(kImageParts, String("parts"), 8, 8, 16, 1); break;
    case 14: m_LoadImg(kImageBadges, String("BadgesA"), 64, 64, 64, 1); break;
    case 15: m_LoadImg(kImageTanks, String("tanks"), 16, 16, 16, 1); break;
    case 16: m_LoadImg(kImageBags, String("bags"), 16, 16, 16, 1); break;
    case 17: m_LoadImg(kImageExplosion, String("xplod"), 16, 16, 16, 1); break;
    case 18: m_LoadSFX(kSoundTankArrives); break;
    case 19: m_LoadSFX(kSoundThrow); break;
    case 20: m_LoadSFX(kSoundPickup); break;
    case 21: m_LoadSFX(kSoundBounce); break;
    case 22: m_LoadSFX(kSoundExplosion); break;
    default:
      loaded = false;
      f_loadStep = 0;  // everything is in: the mode work resumes next update
      f_missingData = MissingDataNoticeFrom(rt_data_ReportMissing(), RunningFromInstall());
      break;
  }
  if (loaded) f_loadStep += 1;
  m_WaitStart(1);
  return 0;
}

// Never called by the game.
int rt_ZAP_MyApp::m_Loader_WordList() { return 0; }
int rt_ZAP_MyApp::m_GrabImageData(int, int) { return 0; }
