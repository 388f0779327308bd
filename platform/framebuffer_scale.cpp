// Window units to framebuffer pixels for pointer positions.
#include "platform/framebuffer_scale.h"

int WindowToFramebuffer(double position, int windowExtent, int framebufferExtent) {
  // Unscaled (or empty) windows keep the position exactly as GLFW gives it.
  if (windowExtent <= 0 || framebufferExtent <= 0 || windowExtent == framebufferExtent) {
    return static_cast<int>(position);
  }
  return static_cast<int>(position * framebufferExtent / windowExtent);
}
