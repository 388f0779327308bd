// The frame loops' side of a lost WebGL context (platform/web/gl_context.h): no frame
// runs while it is gone, and the first frame after it came back fills every texture
// again before drawing.
#pragma once

struct gxtkApp;

// False while the context is lost: the frame does nothing. True otherwise, after
// restoring the app's graphics device when the context has just come back.
bool GraphicsReady(gxtkApp& app);
