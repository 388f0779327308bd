// The host's window callbacks: which library events reach the input device, as what
// key codes and characters, and which are ignored.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "recording_app.h"

namespace {

// Each case sends its events to a freshly started app, then compares three things with the input
// device: the keys held, the keys hit and the queued characters.
struct EventCase {
  const char* name;
  std::function<void()> send;
  std::set<int> down;         // key codes held afterwards
  std::set<int> hit;          // key codes pressed at least once
  std::vector<int> characters;  // queued, in order
};

// These are the action values GLFW passes to its callbacks: GLFW_RELEASE is 0, GLFW_PRESS is 1 and
// GLFW_REPEAT is 2.
const int kPress = 1, kRelease = 0, kRepeat = 2;

TEST_F(HostTest, WindowEventsReachTheInputDeviceAsProgramKeyCodes) {
  // The expected codes show the mappings. Mouse buttons 0, 1 and 2 become 1, 2 and 3. Finger 0
  // becomes 1, like the left button. Fingers 1 and 9 become 385 and 393, which is 384 plus the
  // finger.
  const EventCase cases[] = {
      {"letter", [] { gxtkApp::OnKey(GLFW_KEY_A, kPress); }, {65}, {65}, {}},
      {"letter released", [] { gxtkApp::OnKey(GLFW_KEY_A, kPress); gxtkApp::OnKey(GLFW_KEY_A, kRelease); },
       {}, {65}, {}},
      {"escape also types its character", [] { gxtkApp::OnKey(GLFW_KEY_ESCAPE, kPress); }, {27}, {27}, {27}},
      {"a key mapped to 0 does nothing", [] { gxtkApp::OnKey(GLFW_KEY_KP_0, kPress); }, {}, {}, {}},
      {"a release of a key mapped to 0 does nothing",
       [] { gxtkApp::OnKey(GLFW_KEY_KP_0, kPress); gxtkApp::OnKey(GLFW_KEY_KP_0, kRelease); }, {}, {}, {}},
      {"other key actions are ignored", [] { gxtkApp::OnKey(GLFW_KEY_ESCAPE, kRepeat); }, {}, {}, {}},
      {"characters queue on a press",
       [] { gxtkApp::OnChar('x', kPress); gxtkApp::OnChar('y', kRelease); gxtkApp::OnChar(0xE9, kPress); },
       {}, {}, {'x', 0xE9}},
      {"left, right, middle mouse buttons",
       [] { gxtkApp::OnMouseButton(0, kPress); gxtkApp::OnMouseButton(1, kPress); gxtkApp::OnMouseButton(2, kPress); },
       {1, 2, 3}, {1, 2, 3}, {}},
      {"mouse button released", [] { gxtkApp::OnMouseButton(1, kPress); gxtkApp::OnMouseButton(1, kRelease); },
       {}, {2}, {}},
      {"other mouse buttons are ignored",
       [] { gxtkApp::OnMouseButton(3, kPress); gxtkApp::OnMouseButton(7, kPress); gxtkApp::OnMouseButton(-1, kPress); },
       {}, {}, {}},
      {"the first finger is the left button", [] { gxtkApp::OnTouch(0, kPress); }, {1}, {1}, {}},
      {"a tap between updates still counts", [] { gxtkApp::OnTouch(0, kPress); gxtkApp::OnTouch(0, kRelease); },
       {}, {1}, {}},
      {"further fingers hold their touch codes",
       [] { gxtkApp::OnTouch(1, kPress); gxtkApp::OnTouch(9, kPress); }, {385, 393}, {385, 393}, {}},
      {"touch slots past the last are ignored",
       [] { gxtkApp::OnTouch(10, kPress); gxtkApp::OnTouch(-1, kPress); }, {}, {}, {}},
  };

  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The app is restarted for each case, so held keys and queued characters never carry over from
    // the previous case.
    StartApp();
    gxtkInput* input = app->input;
    c.send();

    std::set<int> down, hit;
    // Bit 256 of a key state marks the key as held, and a non-zero low byte marks it as pressed.
    // For example, A pressed then released clears 256 but keeps its low byte, so 65 is hit but not
    // down.
    for (int key = 0; key < 512; ++key) {
      if (input->State().keyStates[key] & 256) down.insert(key);
      if (input->State().keyStates[key] & 255) hit.insert(key);
    }
    std::vector<int> characters;
    while (int ch = input->GetChar()) characters.push_back(ch);
    EXPECT_EQ(down, c.down);
    EXPECT_EQ(hit, c.hit);
    EXPECT_EQ(characters, c.characters);
  }
}

}  // namespace
