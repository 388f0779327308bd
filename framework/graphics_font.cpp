// Font selection: the default font is the bitmap "brio_font.png", 96 glyphs from
// character 32 in one padded row, loaded on first use and kept by the context.
#include "framework/graphics.h"

int rt_graphics_SetFont(rt_graphics_Image* font, int firstChar) {
  rt_graphics_GraphicsContext* context = rt_graphics_context;
  if (!font) {
    if (!context->f_defaultFont) {
      gc_assign(context->f_defaultFont,
                rt_graphics_LoadImage(String("brio_font.png"), 96, rt_graphics_Image::PadX));
    }
    font = context->f_defaultFont;
    firstChar = 32;
  }
  gc_assign(context->f_font, font);  // null when the default font file is missing
  context->f_fontFirstChar = firstChar;
  return 0;
}
