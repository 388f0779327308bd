// The draw state and the draw list: update-time drawing calls append 15-float records
// in logical pixels, which the render replays. Touches no device; allocates nothing.
#include "game/app.h"

// Writes the record at f_drawCount; kLastRecordStart is the last start that leaves room for a
// whole record, so a full frame drops calls rather than cutting a record short. Rotation, alpha
// and colour are copied in at call time, so changing them later does not touch records already
// written.
void rt_ZAP_MyApp::m_AppendRecord(float kind, float x, float y, float a, float b, float frame) {
  if (f_drawCount > kLastRecordStart) return;  // the frame is full: drop the call
  float* r = f_drawList.Data() + f_drawCount;
  r[kRecordKind] = kind;
  r[kRecordX] = x;
  r[kRecordY] = y;
  r[kRecordRotation] = f_drawRot;
  r[kRecordA] = a;
  r[kRecordB] = b;
  r[kRecordFrame] = frame;
  r[kRecordAlpha] = f_drawAlpha;
  r[kRecordRed] = f_drawRed;
  r[kRecordGreen] = f_drawGreen;
  r[kRecordBlue] = f_drawBlue;
  f_drawCount += kRecordFloats;
}

// Back to size 1, no rotation, opaque white. The credits box and game-over overlay call this
// between groups so one group's size or colour does not leak into the next.
int rt_ZAP_MyApp::m_ResetDraw() {
  f_drawSizeX = f_drawSizeY = 1;
  f_drawRot = 0;
  f_drawRed = f_drawGreen = f_drawBlue = 255;
  f_drawAlpha = 1;
  return 0;
}

int rt_ZAP_MyApp::m_CLS2D(float red, float green, float blue, float alpha) {
  // A red at or below kZapNone keeps the previous clear colour. Either way the draw state is reset
  // and the list is emptied for the new frame.
  if (red > kZapNone) {
    f_clsRed = red;
    f_clsGreen = green;
    f_clsBlue = blue;
    f_clsAlpha = alpha;
  }
  m_ResetDraw();
  f_drawCount = 0;
  return 0;
}

int rt_ZAP_MyApp::m_SetSize(float x, float y) {
  f_drawSizeX = x;
  // With y at or below kZapNone, as in m_SetSize(kBoxTextSize), both axes take x.
  f_drawSizeY = y > kZapNone ? y : x;
  return 0;
}

int rt_ZAP_MyApp::m_SetRot(float degrees) {
  f_drawRot = -degrees;
  return 0;
}

int rt_ZAP_MyApp::m_SetCol(float red, float green, float blue, float alpha) {
  f_drawRed = red;
  f_drawGreen = green;
  f_drawBlue = blue;
  if (alpha > kZapNone) f_drawAlpha = alpha;
  return 0;
}

int rt_ZAP_MyApp::m_Alpha(float alpha) {
  f_drawAlpha = alpha;
  return 0;
}

int rt_ZAP_MyApp::m_DrawImg(int slot, float x, float y, float frame) {
  // An image record uses its slot number as its kind and the current draw size as A and B. The
  // shapes below pass their own extents there instead.
  m_AppendRecord(static_cast<float>(slot), x, y, f_drawSizeX, f_drawSizeY, frame);
  return 0;
}

int rt_ZAP_MyApp::m_Rect(float x, float y, float width, float height) {
  m_AppendRecord(kKindRect, x, y, width, height, 0);
  return 0;
}

int rt_ZAP_MyApp::m_Oval(float x, float y, float xRadius, float yRadius) {
  m_AppendRecord(kKindOval, x, y, xRadius, yRadius, 0);
  return 0;
}

int rt_ZAP_MyApp::m_Line(float x1, float y1, float x2, float y2) {
  m_AppendRecord(kKindLine, x1, y1, x2, y2, 0);
  return 0;
}
