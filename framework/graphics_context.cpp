// The graphics context's collector hook and the lazy hand-over of its matrix to the
// render device.
#include "framework/graphics_context.h"

#include "framework/graphics.h"

void rt_graphics_GraphicsContext::mark() {
  gc_enqueue(f_defaultFont);
  gc_enqueue(f_font);
  f_stack.Enqueue();
}

int rt_graphics_GraphicsContext::m_Validate() {
  if (f_matrixDirty == 1) {
    rt_graphics_renderDevice->SetMatrix(f_ax, f_ay, f_bx, f_by, f_tx, f_ty);
    f_matrixDirty = 0;
  }
  return 0;
}
