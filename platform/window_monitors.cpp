// The monitor list from GLFW 3.
#include "platform/window_monitors.h"

#include <GLFW/glfw3.h>

// GLFW lists the primary monitor first.
std::vector<MonitorArea> wnd_glfw_monitors() {
  std::vector<MonitorArea> areas;
  int count = 0;
  GLFWmonitor** monitors = glfwGetMonitors(&count);
  for (int i = 0; i < count; ++i) {
    const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]);
    // A monitor whose current mode GLFW cannot give is left out. The list can then be shorter than
    // count, and if the primary's mode is missing, index 0 is no longer the primary.
    if (!mode) continue;
    MonitorArea area;
    const char* name = glfwGetMonitorName(monitors[i]);
    // A null name becomes empty, which Named never matches.
    area.name = name ? name : "";
    glfwGetMonitorPos(monitors[i], &area.x, &area.y);
    area.width = mode->width;
    area.height = mode->height;
    areas.push_back(area);
  }
  return areas;
}
