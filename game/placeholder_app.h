// A stand-in application until the game class exists: it asks for the game's update
// rate and clears the window each frame, so the host and window can be run end to end.
#pragma once
#include "host/app_device.h"

struct rt_ZAP_PlaceholderApp : rt_app_App {
  int m_OnCreate() override;
};
