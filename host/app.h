// gxtkApp: the device-level host. It creates the graphics, input and audio devices,
// turns window events into input-device calls and runs the fixed-rate frame loop.
// Relies on the Window interface (wnd_current) for every clock and window query.
#pragma once
#include "devices/audio.h"
#include "devices/graphics.h"
#include "devices/input.h"
#include "runtime/runtime.h"

class Window;

struct gxtkApp : gxtkObject {
  gxtkGraphics* graphics = nullptr;
  gxtkInput* input = nullptr;
  gxtkAudio* audio = nullptr;
  int updateRate = 0;         // updates per second; 0 = no fixed-rate updates
  double nextUpdate = 0;      // seconds on the window clock when the next update is due
  double updatePeriod = 0;    // 1 / updateRate seconds
  bool suspended = false;     // the window is iconified and the application told so

  // No mark(): the devices are collector roots of their own.
  gxtkApp();

  virtual gxtkGraphics* GraphicsDevice() { return graphics; }
  virtual gxtkInput* InputDevice() { return input; }
  virtual gxtkAudio* AudioDevice() { return audio; }
  // A placeholder the host was designed with and nothing ever filled in: no code reads
  // it (the window's title is set by main), so it keeps the text it was given.
  virtual String AppTitle() { return String("<TODO>"); }
  virtual String LoadState();
  virtual int SaveState(String state);
  virtual String LoadString(String path);
  virtual int SetUpdateRate(int rate);
  virtual int MilliSecs();
  virtual int Loading() { return 0; }
  virtual int OnCreate() { return 0; }
  virtual int OnSuspend() { return 0; }
  virtual int OnResume() { return 0; }
  virtual int OnUpdate() { return 0; }
  virtual int OnRender() { return 0; }
  virtual int OnLoading() { return 0; }

  // The frame loop; returns when the window has been closed. In the browser it hands
  // the loop to the page's animation frames and returns at once.
  int Run();
  // Run's common parts: the window callbacks below registered on window, and the
  // updates that are due now (at most 7, then the backlog is dropped).
  void ListenTo(Window* window);
  void RunDueUpdates();
  void InvokeOnCreate();
  void InvokeOnUpdate();
  void InvokeOnRender();
  void InvokeOnSuspend();
  void InvokeOnResume();

  // Window callbacks, registered by Run; they run inside the window's poll and wait.
  static void OnKey(int key, int action);
  static void OnChar(int character, int action);
  static void OnMouseButton(int button, int action);
  static void OnTouch(int slot, int action);
  static void OnWindowSize(int width, int height);
  static void OnWindowRefresh();
};

// The one host, from its construction on.
extern gxtkApp* app;

// The collection step the host runs after each application callback and nowhere
// else: gc_collect, replaced only by tests that count the collection points.
extern void (*host_collect)();
