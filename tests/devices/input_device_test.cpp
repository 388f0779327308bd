// The input device's key table, character queue, mouse and joystick 0, driven the way
// the host drives it (event sinks between BeginUpdate and EndUpdate) with a scripted
// window standing in for the platform.
#include <gtest/gtest.h>

#include "devices/input.h"
#include "support/fake_window.h"

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = wnd_current();
    wnd_set_current(&window);
    input = gc_new<gxtkInput>();
  }
  void TearDown() override { wnd_set_current(previous_); }

  // One host update with the given events arriving before it.
  void Update() {
    input->EndUpdate();
    input->BeginUpdate();
  }
  void Tap(int key) {
    input->OnKeyDown(key);
    input->OnKeyUp(key);
  }

  FakeWindow window;
  gxtkInput* input = nullptr;

 private:
  Window* previous_ = nullptr;
};


}  // namespace

TEST_F(InputTest, ShiftTappedBetweenUpdatesIsHitOnceButNotDown) {
  input->BeginUpdate();
  Tap(kKeyLeftShift);
  EXPECT_EQ(input->KeyHit(kKeyLeftShift), 1);
  EXPECT_EQ(input->KeyHit(kKeyShift), 1);
  EXPECT_EQ(input->KeyDown(kKeyLeftShift), 0);
  EXPECT_EQ(input->KeyDown(kKeyShift), 0);
  Update();
  EXPECT_EQ(input->KeyHit(kKeyLeftShift), 0);
  EXPECT_EQ(input->KeyHit(kKeyShift), 0);
}

// 16 and 17 are down while either key of their pair is, and count one press per time
// the pair as a whole goes down.
TEST_F(InputTest, ShiftAndControlFollowEitherKeyOfTheirPair) {
  struct Pair {
    int left, right, both;
  } pairs[] = {{kKeyLeftShift, kKeyRightShift, kKeyShift}, {kKeyLeftControl, kKeyRightControl, kKeyControl}};
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.both);
    input->OnKeyDown(p.left);
    input->OnKeyDown(p.right);
    input->OnKeyUp(p.right);
    EXPECT_EQ(input->KeyDown(p.both), 1) << "left still held";
    EXPECT_EQ(input->KeyHit(p.both), 1);
    input->OnKeyDown(p.right);
    input->OnKeyUp(p.left);
    EXPECT_EQ(input->KeyDown(p.both), 1) << "right still held";
    input->OnKeyUp(p.right);
    EXPECT_EQ(input->KeyDown(p.both), 0);
    EXPECT_EQ(input->KeyHit(p.both), 1);
    Update();
  }
  EXPECT_EQ(input->KeyDown(kKeyShift), 0);
  EXPECT_EQ(input->KeyDown(kKeyControl), 0);
}

TEST_F(InputTest, PressesCountUntilTheUpdateEndsAndRepeatsAreNotPresses) {
  input->OnKeyDown('A');
  input->OnKeyDown('A');  // key repeat: held, not pressed again
  input->PutChar('a');
  input->PutChar('a');    // ...but a repeated character is typed again
  EXPECT_EQ(input->KeyHit('A'), 1);
  EXPECT_EQ(input->GetChar(), 'a');
  EXPECT_EQ(input->GetChar(), 'a');
  EXPECT_EQ(input->GetChar(), 0);
  input->OnKeyUp('A');
  input->OnKeyDown('A');
  EXPECT_EQ(input->KeyHit('A'), 2);
  EXPECT_EQ(input->KeyDown('A'), 1);
  Update();
  EXPECT_EQ(input->KeyHit('A'), 0);
  EXPECT_EQ(input->KeyDown('A'), 1) << "still held across updates";
}

// A flood of presses in one update must not carry into the down flag.
TEST_F(InputTest, PressCountSaturatesInsteadOfCorruptingTheDownFlag) {
  for (int i = 0; i < 300; ++i) Tap('Z');
  EXPECT_EQ(input->KeyHit('Z'), 255);
  EXPECT_EQ(input->KeyDown('Z'), 0);
  input->OnKeyDown('Z');
  EXPECT_EQ(input->KeyDown('Z'), 1);
  input->OnKeyUp('Z');
  EXPECT_EQ(input->KeyDown('Z'), 0);
}

TEST_F(InputTest, CodesOutsideTheTableReadZeroAndTouchZeroIsTheLeftButton) {
  for (int key : {0, kKeyCodeMouseLeft, kKeyCodeCount - 1, kKeyCodeCount}) input->OnKeyDown(key);
  input->OnKeyDown(-3);   // ignored: no such code
  input->OnKeyDown(900);  // ignored: no such code
  EXPECT_EQ(input->KeyDown(0), 0);
  EXPECT_EQ(input->KeyHit(0), 0);
  EXPECT_EQ(input->KeyDown(kKeyCodeCount), 0);
  EXPECT_EQ(input->KeyDown(-3), 0);
  EXPECT_EQ(input->KeyDown(900), 0);
  EXPECT_EQ(input->KeyDown(kKeyCodeCount - 1), 1);
  EXPECT_EQ(input->KeyDown(kKeyCodeTouch0), 1);
  EXPECT_EQ(input->KeyHit(kKeyCodeTouch0), 1);
  input->OnKeyUp(kKeyCodeMouseLeft);
  EXPECT_EQ(input->KeyDown(kKeyCodeTouch0), 0);
  EXPECT_EQ(input->KeyDown(kKeyCodeTouch0 + 1), 0) << "touches 1..9 are never down";
}

TEST_F(InputTest, TheThirtyThirdCharacterOfAnUpdateIsDroppedAndTheQueueEmptiesAfterIt) {
  for (int c = 0; c < 33; ++c) input->PutChar(1000 + c);
  for (int c = 0; c < 32; ++c) EXPECT_EQ(input->GetChar(), 1000 + c);
  EXPECT_EQ(input->GetChar(), 0);
  input->PutChar('x');  // still full for this update
  EXPECT_EQ(input->GetChar(), 0);
  Update();
  input->PutChar('y');
  EXPECT_EQ(input->GetChar(), 'y') << "a new update has room again";
  input->PutChar('z');
  Update();
  EXPECT_EQ(input->GetChar(), 0) << "unread characters do not outlive their update";
}

TEST_F(InputTest, MouseAndTouchPositionsComeFromTheWindowAtBeginUpdate) {
  window.mouseX = 123;
  window.mouseY = 45;
  EXPECT_EQ(input->MouseX(), 0);
  input->BeginUpdate();
  window.mouseX = 1;  // moves after the update began: not seen until the next one
  EXPECT_EQ(input->MouseX(), 123);
  EXPECT_EQ(input->MouseY(), 45);
  EXPECT_EQ(input->TouchX(7), 123);
  EXPECT_EQ(input->TouchY(0), 45);
}

// The second stick always reads from slots 3 and 4, whichever axes the joystick
// reports it on; its y axis is flipped.
TEST_F(InputTest, JoystickAxesAreReorderedByAxisCount) {
  struct Case {
    std::vector<float> axes;
    float x0, y0, z0, x1, y1, z1;
  } cases[] = {
      {{}, 0, 0, 0, 0, 0, 0},
      {{.1f, .2f}, .1f, .2f, 0, 0, 0, 0},
      {{.1f, .2f, .3f, .4f}, .1f, .2f, 0, .4f, -.3f, 0},
      {{.1f, .2f, .3f, .4f, .5f}, .1f, .2f, .3f, .5f, -.4f, 0},
      {{.1f, .2f, .3f, .4f, .5f, .6f}, .1f, .2f, .3f, .4f, -.5f, .6f},
      {{.1f, .2f, .3f, .4f, .5f, .6f, .7f, .8f}, .1f, .2f, .3f, .4f, -.5f, .6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axes.size());
    window.joystickAxes = c.axes;
    Update();
    EXPECT_EQ(input->JoyX(0), c.x0);
    EXPECT_EQ(input->JoyY(0), c.y0);
    EXPECT_EQ(input->JoyZ(0), c.z0);
    EXPECT_EQ(input->JoyX(1), c.x1);
    EXPECT_EQ(input->JoyY(1), c.y1);
    EXPECT_EQ(input->JoyZ(1), c.z1);
    EXPECT_EQ(input->JoyX(2), 0);
    EXPECT_EQ(input->JoyY(2), 0);
    EXPECT_EQ(input->JoyZ(-1), 0);
  }
}

TEST_F(InputTest, JoystickButtonsAreKeysFromJoy0UpAndPressedOncePerHold) {
  window.joystickButtons = {1, 0, 1};
  Update();
  EXPECT_EQ(input->KeyDown(kKeyCodeJoy0), 1);
  EXPECT_EQ(input->KeyDown(257), 0);
  EXPECT_EQ(input->KeyDown(258), 1);
  EXPECT_EQ(input->KeyHit(kKeyCodeJoy0), 1);
  Update();  // still held: down, but no new press
  EXPECT_EQ(input->KeyDown(kKeyCodeJoy0), 1);
  EXPECT_EQ(input->KeyHit(kKeyCodeJoy0), 0);
  window.joystickButtons = {0, 0, 1};
  Update();
  EXPECT_EQ(input->KeyDown(kKeyCodeJoy0), 0);
  EXPECT_EQ(input->KeyDown(258), 1);

  // At most 32 buttons are read.
  window.joystickButtons.assign(40, 1);
  Update();
  EXPECT_EQ(input->KeyDown(kKeyCodeJoy0 + 31), 1);
  EXPECT_EQ(input->KeyDown(kKeyCodeJoy0 + kJoyButtons), 0);
}

// With nothing connected every axis is 0 and no joystick key is down, including a
// button that was held when the joystick went away.
TEST_F(InputTest, NoJoystickReadsZeroAndUnpluggingReleasesHeldButtons) {
  Update();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(input->JoyX(i), 0);
    EXPECT_EQ(input->JoyY(i), 0);
    EXPECT_EQ(input->JoyZ(i), 0);
  }
  for (int key = kKeyCodeJoy0; key < kKeyCodeTouch0; ++key) EXPECT_EQ(input->KeyDown(key), 0) << key;

  window.joystickAxes = {1, -1, 0.5f, 0.25f, 0.75f, 1};
  window.joystickButtons = {1, 1};
  Update();
  ASSERT_EQ(input->KeyDown(257), 1);
  window.joystickAxes.clear();
  window.joystickButtons.clear();
  Update();
  EXPECT_EQ(input->KeyDown(kKeyCodeJoy0), 0);
  EXPECT_EQ(input->KeyDown(257), 0);
  EXPECT_EQ(input->JoyX(0), 0);
  EXPECT_EQ(input->JoyY(1), 0);
}

TEST_F(InputTest, WithoutAWindowAnUpdateKeepsTheMouseAndReadsNoJoystick) {
  window.mouseX = 50;
  window.joystickAxes = {1, 1};
  input->BeginUpdate();
  wnd_set_current(nullptr);
  Update();
  EXPECT_EQ(input->MouseX(), 50);
  EXPECT_EQ(input->JoyX(0), 0);
}
