// GameDriver: start-up, callbacks and input for in-process game tests.
#include "support/game_driver.h"

#include "framework/graphics.h"
#include "host/app.h"
#include "host/startup.h"

GameDriver::GameDriver(int width, int height, rt_ZAP_MyApp* (*make)()) {
  window.width = width;
  window.height = height;
  // The size is set and the fake is installed before the runtime starts and the game is built, so
  // anything they create that reads the current window sees this width and height.
  wnd_set_current(&window);
  StartRuntime();
  if (make) {
    make()->g_new();
  } else {
    rtMain();
  }
  game = static_cast<rt_ZAP_MyApp*>(rt_app_device->f_app);

  // The recording device replaces both the host's graphics and the runtime's graphics device,
  // after the game has been constructed.
  graphics = gc_new<RecordingGraphics>();
  app->graphics = graphics;
  gc_assign(rt_graphics_device, static_cast<gxtkGraphics*>(graphics));
}

// Uninstalls the fake so that nothing reaches it through wnd_current() once it has been destroyed.
GameDriver::~GameDriver() { wnd_set_current(nullptr); }

void GameDriver::Create() {
  app->InvokeOnCreate();
  app->InvokeOnRender();
}

void GameDriver::Update() { app->InvokeOnUpdate(); }

void GameDriver::Render() { app->InvokeOnRender(); }

int GameDriver::FinishLoading(int maxUpdates) {
  int updates = 0;
  // Stops at `maxUpdates` even if loading has not finished. A return value equal to `maxUpdates`
  // can mean either case, so callers should check f_loadStep.
  while (game->f_loadStep > 0 && updates < maxUpdates) {
    Frame();
    ++updates;
  }
  return updates;
}

gxtkInput* GameDriver::input() const { return app->input; }

namespace {

bool IsJoystickButton(int key) { return key >= kKeyCodeJoy0 && key < kKeyCodeJoy0 + kJoyButtons; }

void SetJoystickButton(FakeWindow& window, int n, unsigned char pressed) {
  // Grows the button list with released (0) entries. For example, button 5 on an empty list makes
  // six entries, with only the last one set.
  if (static_cast<int>(window.joystickButtons.size()) <= n) window.joystickButtons.resize(n + 1, 0);
  window.joystickButtons[n] = pressed;
}

}  // namespace

// Joystick buttons are polled at every update, so they are held on the fake joystick
// too; the device sees them at once as well.
void GameDriver::KeyDown(int key) {
  if (IsJoystickButton(key)) SetJoystickButton(window, key - kKeyCodeJoy0, 1);
  app->input->OnKeyDown(key);
}

void GameDriver::KeyUp(int key) {
  if (IsJoystickButton(key)) SetJoystickButton(window, key - kKeyCodeJoy0, 0);
  app->input->OnKeyUp(key);
}

void GameDriver::Char(int character) { app->input->PutChar(character); }

void GameDriver::MouseMove(int x, int y) {
  // Only stores the position; the input device reads it at the next update.
  window.mouseX = x;
  window.mouseY = y;
}

void GameDriver::Joystick(float x, float y) { window.joystickAxes = {x, y}; }

void GameDriver::Resize(int width, int height) {
  // Unlike the scripted FakeWindow::Resize, this calls no size callback and only changes what
  // GetSize reports.
  window.width = width;
  window.height = height;
}
