// Bitmap text: m_Text lays out one image record per visible character of the font
// slot, with alignment, rotation and the two-character line break backslash-n;
// m_rstr right-aligns numbers for it. Relies on the draw list and the font's sizes.
#include "framework/math.h"
#include "game/app.h"

namespace {

constexpr int kBackslash = 92;
constexpr int kLetterN = 110;
constexpr int kBackslashFrame = 60;   // the backslash glyph
constexpr int kFirstGlyphChar = 32;   // the font's frame 0 shows character 32
constexpr int kLastGlyphChar = 159;   // frame 127, the font's last

}  // namespace

int rt_ZAP_MyApp::m_Text(float x, float y, String text, float alignX, float alignY) {
  const float cw = static_cast<float>(f_imageInfo[ZapInfo(f_fontSlot, kInfoWidth)]);
  const float ch = static_cast<float>(f_imageInfo[ZapInfo(f_fontSlot, kInfoHeight)]);
  const float angle = -f_drawRot;
  const int n = text.Length();

  // Alignment: the width runs from the first glyph centre to the last.
  const float width = cw * f_drawSizeX * static_cast<float>(n - 1);
  const float x1 = x + SinDeg(angle - 90) * width * 0.5f * alignX;
  const float y1 = y - CosDeg(angle - 90) * width * 0.5f * alignX;
  const float height = ch * f_drawSizeY;
  const float x0 = x1 + SinDeg(angle) * height * 0.5f * (alignY - 1);
  const float y0 = y1 - CosDeg(angle) * height * 0.5f * (alignY - 1);

  const float advanceX = SinDeg(angle + 90) * cw * f_drawSizeX;
  const float advanceY = -CosDeg(angle + 90) * cw * f_drawSizeX;
  const float lineX = SinDeg(angle + 180) * ch * f_drawSizeY;
  const float lineY = -CosDeg(angle + 180) * ch * f_drawSizeY;

  float penX = x0, penY = y0;
  int line = 0;
  int i = 0;
  while (i < n) {
    const int c = text[i];
    if (c == kBackslash && i + 1 < n && text[i + 1] == kLetterN) {
      ++line;
      penX = x0 + lineX * static_cast<float>(line);
      penY = y0 + lineY * static_cast<float>(line);
      i += 2;
      continue;
    }
    if (c == kBackslash) {
      m_DrawImg(f_fontSlot, penX, penY, kBackslashFrame);
    } else if (c > kFirstGlyphChar && c <= kLastGlyphChar) {
      m_DrawImg(f_fontSlot, penX, penY, static_cast<float>(c - kFirstGlyphChar));
    } else if (c == 0) {
      ++i;  // a NUL neither draws nor moves the pen
      continue;
    }
    penX += advanceX;
    penY += advanceY;
    ++i;
  }
  return 0;
}

String rt_ZAP_MyApp::m_rstr(int value, int width, String pad) {
  String s = pad;
  for (int i = 1; i <= width; ++i) s = s + pad;
  s = s + String(value);
  // A width of 0 or less keeps the whole text (a negative slice start would cut
  // from the front instead).
  if (width <= 0) return s;
  return s.Slice(-width);
}
