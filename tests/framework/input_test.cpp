// The input module's key-code arithmetic and forwarding, observed on an input device
// that records which codes it is asked about, and on the real device's key table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/input.h"

namespace {

// Logs each key or joystick question as "Name argument", answers key questions from the base table
// and joysticks with fixed values.
struct RecordingInput : gxtkInput {
  std::vector<std::string> asked;
  // Stays -1 until the module forwards an enable or disable.
  int enabled = -1;

  int KeyDown(int key) override {
    asked.push_back("KeyDown " + std::to_string(key));
    return gxtkInput::KeyDown(key);
  }
  int KeyHit(int key) override {
    asked.push_back("KeyHit " + std::to_string(key));
    return gxtkInput::KeyHit(key);
  }
  float JoyX(int index) override {
    asked.push_back("JoyX " + std::to_string(index));
    return 0.25f;
  }
  float JoyY(int index) override {
    asked.push_back("JoyY " + std::to_string(index));
    return -0.5f;
  }
  int SetKeyboardEnabled(int on) override {
    enabled = on;
    return 0;
  }
};

class InputModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device = gc_new<RecordingInput>();
    rt_input_SetInputDevice(device);
  }
  // The global is cleared so that it no longer points at this test's device once the test ends.
  void TearDown() override { rt_input_device = nullptr; }
  RecordingInput* device = nullptr;
};

// From the expected codes: mouse button n asks key n + 1, touch 3 asks 387, button 0 of joystick 5
// asks 261 and of joystick 5 index 2 asks 293, and axis queries pass 17 for (1, 1) and 0 for (0,
// 0).
TEST_F(InputModuleTest, ButtonsTouchesAndJoysticksMapToKeyCodes) {
  struct Case {
    std::function<float()> call;
    const char* asked;
  } cases[] = {
      {[] { return static_cast<float>(rt_input_MouseDown(0)); }, "KeyDown 1"},
      {[] { return static_cast<float>(rt_input_MouseDown(2)); }, "KeyDown 3"},
      {[] { return static_cast<float>(rt_input_MouseHit(1)); }, "KeyHit 2"},
      {[] { return static_cast<float>(rt_input_TouchDown(3)); }, "KeyDown 387"},
      {[] { return static_cast<float>(rt_input_JoyDown(5, 0)); }, "KeyDown 261"},
      {[] { return static_cast<float>(rt_input_JoyDown(5, 2)); }, "KeyDown 293"},
      {[] { return static_cast<float>(rt_input_KeyDown(37)); }, "KeyDown 37"},
      {[] { return rt_input_JoyX(1, 1); }, "JoyX 17"},
      {[] { return rt_input_JoyY(0, 0); }, "JoyY 0"},
  };
  for (const Case& c : cases) {
    // Cleared before every call, so each case must produce exactly one question.
    device->asked.clear();
    c.call();
    EXPECT_EQ(device->asked, std::vector<std::string>{c.asked});
  }
}

TEST_F(InputModuleTest, AnswersComeFromTheDeviceTable) {
  EXPECT_EQ(rt_input_MouseDown(0), 0);
  // OnKeyDown sets the base key table that RecordingInput forwards to.
  device->OnKeyDown(kKeyCodeMouseLeft);
  EXPECT_EQ(rt_input_MouseDown(0), 1);
  EXPECT_EQ(rt_input_MouseDown(0), device->gxtkInput::KeyDown(kKeyCodeMouseLeft));
  EXPECT_EQ(rt_input_MouseHit(0), device->gxtkInput::KeyHit(kKeyCodeMouseLeft));
  // A hit reads 1 again on a second read here.
  EXPECT_EQ(rt_input_MouseHit(0), 1);
  EXPECT_EQ(rt_input_JoyX(0, 0), 0.25f);

  // A queued character comes back from GetChar.
  device->PutChar('q');
  EXPECT_EQ(rt_input_GetChar(), 'q');
  // Disable and enable forward 0 and 1 to the device.
  rt_input_DisableKeyboard();
  EXPECT_EQ(device->enabled, 0);
  rt_input_EnableKeyboard();
  EXPECT_EQ(device->enabled, 1);
}

}  // namespace
