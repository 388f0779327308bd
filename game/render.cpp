// One render of the game: the background, the size-change reload trigger, the scale
// that maps the logical screen onto the window, and the replay of the draw list the
// last update recorded, then the missing-data notice when pictures are missing and the
// failed-recording bar. Relies on the graphics module; draws nothing else.
#include "game/app.h"
#include "game/globals.h"
#include "game/music_switch.h"
#include "game/recording_notice.h"
#include "host/replay_launch.h"

namespace {

// Window pixels per logical pixel: the larger of the two axis ratios, so that the
// logical screen fills the window and never exceeds the design size.
float ScreenScale(float width, float height) {
  float sx = width / rt_ZAP_rawscrw;
  float sy = height / rt_ZAP_rawscrh;
  return sy > sx ? sy : sx;
}

}  // namespace

int rt_ZAP_MyApp::m_OnRender() {
  ZapMusicRender(this);
  const int width = rt_graphics_DeviceWidth();
  const int height = rt_graphics_DeviceHeight();

  // 1. Background over the whole window, then white and opaque for the replay.
  rt_graphics_SetColor(f_clsRed, f_clsGreen, f_clsBlue);
  rt_graphics_SetAlpha(f_clsAlpha);
  rt_graphics_DrawRect(-1, -1, static_cast<float>(width + 2), static_cast<float>(height + 2));
  ZapSetColour(kWhite);
  rt_graphics_SetAlpha(1);

  // 2. A new window size reloads every asset at the level that fits it.
  if (width != f_deviceWidth || height != f_deviceHeight) {
    f_loadStep = 1;
    f_deviceWidth = width;
    f_deviceHeight = height;
  }

  // 3. Scale.
  const float s = ScreenScale(static_cast<float>(width), static_cast<float>(height));
  f_scaleX = f_scaleY = s;
  rt_ZAP_jscrw = static_cast<float>(width) / s;
  rt_ZAP_jscrh = static_cast<float>(height) / s;
  f_landscape = rt_ZAP_jscrh <= rt_ZAP_jscrw ? 1 : 0;

  // 4. Replay every complete record; the list stays for the next render.
  const float* list = f_drawList.Data();
  for (int at = 0; at < f_drawCount - (kRecordFloats - 1); at += kRecordFloats) {
    const float* r = list + at;
    rt_graphics_SetAlpha(r[kRecordAlpha]);
    rt_graphics_SetColor(r[kRecordRed], r[kRecordGreen], r[kRecordBlue]);
    const float kind = r[kRecordKind];
    const float x = r[kRecordX] * s, y = r[kRecordY] * s;
    if (kind == kKindRect) {
      rt_graphics_DrawRect(x, y, r[kRecordA] * s, r[kRecordB] * s);
    } else if (kind == kKindOval) {
      rt_graphics_DrawEllipse(x, y, r[kRecordA] * s, r[kRecordB] * s);
    } else if (kind == kKindLine) {
      rt_graphics_DrawLine(x, y, r[kRecordA] * s, r[kRecordB] * s);
    } else if (kind > -1) {
      const int slot = static_cast<int>(kind);
      // Slots beyond the table draw nothing rather than read past it.
      if (slot >= kImageSlots) continue;
      rt_graphics_Image* image = f_images[slot];
      const int frame = static_cast<int>(r[kRecordFrame]);
      // So does a frame the image does not have (an image of another level or a
      // wrong file can have fewer frames than the game asks for).
      if (image && frame >= 0 && frame < image->f_frames.Length()) {
        rt_graphics_DrawImage2(image, x, y, r[kRecordRotation], r[kRecordA] * s * f_hdScale, r[kRecordB] * s * f_hdScale,
                               frame);
      }
    }
  }

  // 5. Pictures that could not be loaded are explained over everything, in window pixels,
  // and so is a recording that could not be written.
  DrawMissingDataNotice(f_missingData, width, height);
  DrawRecordingNotice(RecordingWriteFailed(), width, height);
  return 0;
}
