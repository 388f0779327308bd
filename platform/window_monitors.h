// The monitors there are now, as the window placement rules take them.
#pragma once
#include <vector>

#include "platform/window_placement.h"

// Every connected monitor with its current mode, the primary first; empty when the
// windowing library knows none. Needs wnd_glfw_init.
std::vector<MonitorArea> wnd_glfw_monitors();
