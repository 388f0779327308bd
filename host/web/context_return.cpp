// GraphicsReady: the WebGL context's loss and return, as the frame loops see it.
#include "host/web/context_return.h"

#include "host/app.h"
#include "platform/web/gl_context.h"

bool GraphicsReady(gxtkApp& app) {
  if (GlContextLost()) return false;
  if (TakeGlContextRestored()) {
    RebuildGlObjects();
    app.graphics->RestoreContext();
  }
  return true;
}
