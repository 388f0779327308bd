// The player's staged loader: one step per call, 70 steps for a whole song. Step 1
// loads the song image; steps 2-9, 12-19 and 21-23 load instrument samples; steps
// 5-67 each decode one pattern by drawing its frame over an opaque square and reading
// the pixels back, which is why the loader runs only while a frame is rendered.
// A song image too small for every pattern frame counts as missing. The song's name
// and every decoded field's position go to standard output only when asked for
// (--verbose): over a thousand lines nobody else wants.
#include "host/app_device.h"
#include "host/command_line.h"
#include "host/image_pixels.h"
#include "music/player.h"
#include "music/song_pixels.h"

namespace {

constexpr int kFirstKitAStep = 2;   // pads 1..8 of voice 0 on steps 2..9
constexpr int kFirstKitBStep = 12;  // pads 1..8 of voice 1 on steps 12..19
constexpr int kPads = 8;
constexpr int kLeadStep = 21, kAccompanyStep = 22, kBassStep = 23;
constexpr int kFirstPatternStep = 5;  // pattern s - 5 on steps 5..67
constexpr int kRowDelayMs = 100;      // the first row after loading waits this long

String DrumFile(int kit, int pad) { return String("inst/d") + String(kit) + String("-") + String(pad) + String(".wav"); }

String ToneFile(const char* kind, int instrument) { return String("inst/") + String(kind) + String(instrument) + String(".wav"); }

// The song image cut into its pattern frames, handles centred; null when the file is
// missing or unreadable, or too small to hold every frame (cutting frames past its edge
// would stop the program with a runtime error over a damaged data file).
rt_graphics_Image* LoadSongImage(const String& name) {
  rt_graphics_Image* atlas = rt_graphics_LoadImage(name, 1, 0);
  if (!atlas || !kv::SongImageFits(atlas->Width(), atlas->Height())) return nullptr;
  return atlas->m_GrabImage(0, 0, kv::kFrameSize, kv::kFrameSize, kv::kPatterns, rt_graphics_Image::CentreHandle);
}

}  // namespace

int rt_VERoraru_KVPlayer::m_KV_LoadChunk() {
  const int s = f_chunkStep;
  if (s == 1) {
    if (LaunchedWith().verbose) DebugLog(String("Music File : ") + f_songFile);
    gc_assign(f_songImage, LoadSongImage(f_songFile));
    int width = 0, height = 0;
    f_songPixelsWidth = 0;
    if (kPixelReadBackStalls && f_songImage && LoadImagePixels(f_songFile, &f_songPixels, &width, &height)) {
      f_songPixelsWidth = width;
    }
  }
  if (s >= kFirstKitAStep && s < kFirstKitAStep + kPads) {
    const int pad = s - kFirstKitAStep + 1;
    f_kitA[pad] = rt_audio_LoadSound(DrumFile(f_instrument[1], pad));
  }
  if (s >= kFirstKitBStep && s < kFirstKitBStep + kPads) {
    const int pad = s - kFirstKitBStep + 1;
    f_kitB[pad] = rt_audio_LoadSound(DrumFile(f_instrument[2], pad));
  }
  if (s == kLeadStep) f_tones[kv::kLeadVoice] = rt_audio_LoadSound(ToneFile("lead", f_instrument[3]));
  if (s == kAccompanyStep) f_tones[kv::kAccompanyVoice] = rt_audio_LoadSound(ToneFile("accompany", f_instrument[4]));
  if (s == kBassStep) f_tones[kv::kBassVoice] = rt_audio_LoadSound(ToneFile("bass", f_instrument[5]));

  if (f_songImage && s >= kFirstPatternStep && s < kFirstPatternStep + kv::kDecodedPatterns) {
    DecodePattern(s - kFirstPatternStep, s);
  }

  f_chunkStep = s + 1;
  f_nextRowTime = rt_app_Millisecs() + kRowDelayMs;
  if (f_chunkStep > kv::kLoaderSteps) f_chunkStep = 0;
  return 0;
}

// The frame's centred handle puts it exactly over the 64 x 64 square at the window's
// top-left corner while the matrix is still the identity (the render hook runs first).
// Each pixel's blue byte over the opaque square is a field's value times 8. From memory,
// frames are cut left to right, then row by row, and a pixel over the red square keeps
// blue times alpha.
void rt_VERoraru_KVPlayer::DecodePattern(int pattern, int step) {
  const int size = kv::kFrameSize;
  Array<int> pixels(size * size);
  if (f_songPixelsWidth > 0) {
    const int columns = f_songPixelsWidth / size;
    const int left = pattern % columns * size, top = pattern / columns * size;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const unsigned argb = static_cast<unsigned>(f_songPixels[(top + y) * f_songPixelsWidth + left + x]);
        const unsigned alpha = argb >> 24, blue = argb & 255;
        pixels[y * size + x] = static_cast<int>(0xffff0000u | ((blue * alpha + 127) / 255));
      }
    }
  } else {
    rt_graphics_renderDevice->Cls(1, 0, 0);
    rt_graphics_SetAlpha(1);
    rt_graphics_SetColor(1, 0, 0);
    rt_graphics_DrawRect(0, 0, size, size);
    rt_graphics_SetColor(255, 255, 255);
    rt_graphics_DrawImage(f_songImage, size / 2, size / 2, pattern);
    rt_graphics_ReadPixels(pixels, 0, 0, size, size, 0, size);
  }

  const bool verbose = LaunchedWith().verbose;
  kv::DecodeFramePixels(pixels.Data(), pixels.Length(), pattern, f_song.Data(), [&](int row, int voice) {
    if (verbose) Print(String(row) + String(":") + String(voice) + String(":") + String(step));
    f_lastPattern[voice] = pattern;
  });
}
