// The windowing library's errors: once it is started they come out as one line each
// on standard error, with GLFW's code and text, instead of being dropped; the call
// that failed still decides what happens next.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/glfw_window.h"

namespace {

// Runs the body with standard error captured; returns what was written there.
template <typename Body>
std::string Stderr(Body body) {
  testing::internal::CaptureStderr();
  body();
  return testing::internal::GetCapturedStderr();
}

TEST(GlfwErrors, WithoutADisplayTheFailedStartSaysWhy) {
  const char* display = std::getenv("DISPLAY");
  const std::string kept = display ? display : "";
  unsetenv("DISPLAY");
  bool started = true;
  const std::string said = Stderr([&] { started = wnd_glfw_init(); });
  if (!kept.empty()) setenv("DISPLAY", kept.c_str(), 1);
  EXPECT_FALSE(started);
  EXPECT_EQ(said.rfind("Zorblat: GLFW error 0x10008: ", 0), 0u) << said;  // GLFW_PLATFORM_ERROR
  EXPECT_NE(said.find("DISPLAY"), std::string::npos) << said;
  EXPECT_EQ(said.back(), '\n');
  wnd_glfw_terminate();
}

TEST(GlfwErrors, AnErrorAfterTheStartIsOneLineAndTheProgramGoesOn) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  ASSERT_TRUE(wnd_glfw_init());
  const std::string said = Stderr([] { glfwWindowHint(0x7FFFFFFF, 0); });
  EXPECT_EQ(said, "Zorblat: GLFW error 0x10003: Invalid window hint 0x7FFFFFFF\n");  // GLFW_INVALID_ENUM
  // Nothing is said for calls that succeed.
  EXPECT_EQ(Stderr([] { glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE); }), "");
  wnd_glfw_terminate();
}

}  // namespace
