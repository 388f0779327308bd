// HiDPI: on a scaled desktop the framebuffer has more pixels than the window has
// screen units. The game works in framebuffer pixels (so it renders and picks its
// image level at full resolution), and pointer positions, which GLFW gives in
// window units, are scaled into the same pixels.
#pragma once

// A pointer coordinate in window units as a framebuffer pixel, truncated toward
// zero as an unscaled position always was. An unscaled or empty (iconified) window
// leaves the coordinate as it is.
int WindowToFramebuffer(double position, int windowExtent, int framebufferExtent);
