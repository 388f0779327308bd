// The failed-recording bar. One recording runs per process, so its countdown is file
// state.
#include "game/recording_notice.h"

#include <string>

#include "framework/fallback_text.h"
#include "framework/graphics.h"
#include "game/palette.h"

namespace {

int rendersLeft = -1;  // -1: not shown yet

constexpr const char* kText = "Could not write the replay";
constexpr int kScale = 2;     // device pixels per font pixel
constexpr int kPadding = 5;   // font pixels above and below the text

}  // namespace

void DrawRecordingNotice(bool failed, int width, int) {
  if (rendersLeft < 0 && failed) rendersLeft = kRecordingNoticeRenders;
  if (rendersLeft <= 0) return;
  --rendersLeft;
  const float s = kScale;
  const float barHeight = (kFallbackGlyphHeight + 2 * kPadding) * s;
  ZapSetColour(kWarningRed);
  rt_graphics_SetAlpha(0.9f);
  rt_graphics_DrawRect(0, 0, static_cast<float>(width), barHeight);
  ZapSetColour(kWhite);
  rt_graphics_SetAlpha(1);
  const float textWidth = static_cast<float>(std::string(kText).size() * kFallbackAdvance) * s;
  rt_fallback_DrawText(kText, (static_cast<float>(width) - textWidth) / 2, kPadding * s, s);
}
