// The graphics test fixture: a GLFW window wrapped in our Window interface, kept open
// for the whole test program, and PNG fixtures written with stb_image_write.
#include "gl_fixture.h"

#include <GL/gl.h>
#include <algorithm>
#include <GLFW/glfw3.h>
#include <stb/stb_image_write.h>
#include <stdlib.h>

#include "platform/window.h"

namespace {

// Adapts the shared GLFW window to the Window interface the device expects. Size comes from the
// framebuffer and events are only polled. Sleep, callbacks, mouse and joysticks do nothing, so a
// test never blocks and sees no input. Each buffer swap is counted so a test can check how many
// frames were presented.
class GlWindow : public Window {
 public:
  explicit GlWindow(GLFWwindow* handle) : handle_(handle) {}
  GLFWwindow* handle() { return handle_; }
  // Reset to zero by GlTest::SetUp and read back through GlTest::Swaps, so the count covers one
  // test only.
  int swaps = 0;

  bool IsOpen() override { return !glfwWindowShouldClose(handle_); }
  bool IsActive() override { return true; }
  bool IsIconified() override { return false; }
  // Reports the framebuffer size in pixels. SetUp asserts that the device sees exactly
  // kGlWindowWidth x kGlWindowHeight through this.
  void GetSize(int* width, int* height) override { glfwGetFramebufferSize(handle_, width, height); }
  void SwapBuffers() override {
    ++swaps;
    glfwSwapBuffers(handle_);
  }
  void SetCallbacks(const WindowCallbacks&) override {}
  void SetKeyRepeat(bool) override {}
  void SetAutoPollEvents(bool) override {}
  void PollEvents() override { glfwPollEvents(); }
  // Polls instead of waiting, so code that waits for events returns at once under test.
  void WaitEvents() override { glfwPollEvents(); }
  double Time() override { return glfwGetTime(); }
  void Sleep(double) override {}
  void GetMousePos(int* x, int* y) override { *x = *y = 0; }
  int JoystickAxes(float*, int) override { return 0; }
  int JoystickButtons(unsigned char*, int) override { return 0; }

 private:
  GLFWwindow* handle_;
};

// The static lambda runs once per process: every test shares one window. If GLFW or the window
// fails the first time, every later call also returns nullptr, and SetUp fails with its message.
// The window is not resizable, so its size stays fixed.
GlWindow* OpenWindow() {
  static GlWindow* window = [] () -> GlWindow* {
    if (!glfwInit()) return nullptr;
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    GLFWwindow* handle = glfwCreateWindow(kGlWindowWidth, kGlWindowHeight, "gl test", nullptr, nullptr);
    return handle ? new GlWindow(handle) : nullptr;
  }();
  return window;
}

// mkdtemp fills in the XXXXXX in place and creates the folder once per process. If that fails,
// fixtures go straight into /tmp.
const std::string& FixtureFolder() {
  static std::string folder = [] {
    char name[] = "/tmp/zorblat_gfx_XXXXXX";
    return std::string(mkdtemp(name) ? name : "/tmp");
  }();
  return folder;
}

// Saved by SetUp and restored by TearDown, so the test window is not left as the current window
// after a test.
Window* previous_window;
GlWindow* test_window;

}  // namespace

// The context is made current and the window installed before the device is created, so the
// device's OpenGL calls in Validate and BeginRender go to this window.
void GlTest::SetUp() {
  GlWindow* window = OpenWindow();
  ASSERT_NE(window, nullptr) << "no window: run under xvfb-run";
  glfwMakeContextCurrent(window->handle());
  previous_window = wnd_current();
  wnd_set_current(window);
  test_window = window;
  window->swaps = 0;
  g = gc_new<gxtkGraphics>();
  ASSERT_TRUE(g->Validate());
  ASSERT_EQ(g->Width(), kGlWindowWidth);
  ASSERT_EQ(g->Height(), kGlWindowHeight);
  g->BeginRender();
  // Every test starts from the same frame: full-window scissor, blend mode 0 and a black clear.
  g->SetScissor(0, 0, g->Width(), g->Height());
  g->SetBlend(0);
  g->Cls(0, 0, 0);
}

void GlTest::TearDown() {
  // Resets a global switch a test may have turned on, so it cannot leak into the next test.
  gxtkSurfaceRefuseExactSize = false;
  wnd_set_current(previous_window);
}

// Reads one pixel with offset 0 and pitch 1. The int-to-uint32_t cast keeps the bit pattern, so
// the result stays 0xAARRGGBB.
uint32_t GlTest::Pixel(int x, int y) {
  Array<int> out(1);
  g->ReadPixels(out, x, y, 1, 1, 0, 1);
  return static_cast<uint32_t>(out[0]);
}

std::vector<uint32_t> GlTest::Region(int x, int y, int w, int h) {
  Array<int> out(w * h);
  // Pitch w packs the rows with no gap, which the masking loop and ExpectBox's r * (w + 2) + c
  // indexing rely on.
  g->ReadPixels(out, x, y, w, h, 0, w);
  std::vector<uint32_t> rgb(out.Data(), out.Data() + w * h);
  for (uint32_t& p : rgb) p &= 0xffffff;
  return rgb;
}

// Reads a region one pixel larger on every side, so a box of w x h compares (w + 2) x (h + 2)
// pixels. Ring pixels outside the window are skipped, so boxes touching an edge can be checked
// too.
void GlTest::ExpectBox(int x, int y, int w, int h, uint32_t inside, uint32_t outside) {
  std::vector<uint32_t> rgb = Region(x - 1, y - 1, w + 2, h + 2);
  int mismatches = 0;
  for (int r = 0; r < h + 2; ++r) {
    for (int c = 0; c < w + 2; ++c) {
      int px = x - 1 + c, py = y - 1 + r;
      if (px < 0 || py < 0 || px >= kGlWindowWidth || py >= kGlWindowHeight) continue;  // off screen
      bool in = r >= 1 && r <= h && c >= 1 && c <= w;
      uint32_t want = in ? inside : outside;
      uint32_t got = rgb[r * (w + 2) + c];
      // The post-increment makes only the first mismatch print its pixel. The total still reaches
      // the EXPECT_EQ below.
      if (got != want && mismatches++ == 0) {
        ADD_FAILURE() << "pixel (" << px << ", " << py << ") is " << std::hex << got << ", want "
                      << want;
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << "in box (" << x << ", " << y << ", " << w << ", " << h << ")";
}

int GlTest::Swaps() { return test_window->swaps; }

std::string gl_WritePng(const std::string& name, int width, int height, int comp, const unsigned char* data) {
  std::string path = FixtureFolder() + "/" + name;
  // Rows are tightly packed, width * comp bytes each. On failure the path is still returned, so
  // the test goes on and fails later as well.
  if (!stbi_write_png(path.c_str(), width, height, comp, data, width * comp)) ADD_FAILURE() << "cannot write " << path;
  return path;
}

std::string gl_TextureBytes(unsigned texture, unsigned format, int texWidth, int texHeight, int comp) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // The whole level is read, then cut to the size asked for: a texture larger than
  // expected (an atlas page, say) must fail the comparison, not overrun the buffer.
  GLint width = 0, height = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  std::string level(static_cast<size_t>(width) * height * comp, '\0');
  // Without alignment 1, OpenGL would pad each row to four bytes. For example, width 3 with comp 3
  // gives 9-byte rows padded to 12, which would overrun `level`, sized at width * height * comp.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Skips the read when the texture has no texels at level 0.
  if (!level.empty()) glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, &level[0]);
  std::string bytes(static_cast<size_t>(texWidth) * texHeight * comp, '\0');
  // Copies min(texWidth, width) * comp bytes of each of the first min(texHeight, height) rows. For
  // example, texWidth 4 and width 8 with comp 4 take 16 bytes from offset y * 32. Anything the
  // texture lacks stays zero.
  for (int y = 0; y < std::min(texHeight, static_cast<int>(height)); ++y) {
    const size_t row = static_cast<size_t>(std::min(texWidth, static_cast<int>(width))) * comp;
    bytes.replace(static_cast<size_t>(y) * texWidth * comp, row, level, static_cast<size_t>(y) * width * comp, row);
  }
  return bytes;
}
