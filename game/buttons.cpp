// Screen buttons: an image drawn and hit-tested against the touches in one call. A
// released touch sits at kZapNone, so only a pointer that is down can hit. Relies on
// the draw list and the frame sizes the loader recorded.
#include "game/app.h"

int rt_ZAP_MyApp::m_Button(int image, float x, float y, float frame) {
  m_DrawImg(image, x, y, frame);
  f_buttonHit = 0;

  // Half extents in logical pixels, at the current draw size; rotation is ignored.
  float hw = 0, hh = 0;
  if (image >= 0 && image < kImageSlots) {
    hw = static_cast<float>(f_imageInfo[ZapInfo(image, kInfoWidth)]) * f_hdScale * f_drawSizeX * 0.5f;
    hh = static_cast<float>(f_imageInfo[ZapInfo(image, kInfoHeight)]) * f_hdScale * f_drawSizeY * 0.5f;
  }

  // Every touch is tested; a hit does not end the loop.
  for (int touch = 0; touch < kTouches; ++touch) {
    const float tx = static_cast<float>(f_touchX[touch]);
    const float ty = static_cast<float>(f_touchY[touch]);
    if (x - hw < tx && tx < x + hw && y - hh < ty && ty < y + hh && f_pointerDown > 0) f_buttonHit = 1;
  }
  return f_buttonHit;
}

// Never called by the game.
int rt_ZAP_MyApp::m_Button0(int, float, float, float) { return 0; }
