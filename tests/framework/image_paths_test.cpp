// Moved, rotated and scaled images reach a plain device through the framework's own
// path (the matrix composed at once, the quad appended inline); a device subclass is
// given the general push, transform, validate, draw and pop. Both must leave the same
// vertices, colours and state, to the bit.
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <sstream>

#include "framework_fixture.h"

namespace {

using Image = rt_graphics_Image;
using Vertex = gxtkGraphics::Vertex;

// Overrides nothing, yet asks for every call: the framework takes its general path.
struct SubclassGraphics : gxtkGraphics {
  // Calls::Every goes to the base constructor; with no overrides, any difference between the two
  // devices comes only from the path the framework chooses.
  SubclassGraphics() : gxtkGraphics(Calls::Every) {}
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// What a frame left behind: the pending batch and the state around it.
struct Outcome {
  // The pending batch's vertices, four per quad, copied before the frame is flushed.
  std::vector<Vertex> vertices;
  int batchKind = 0;
  const gxtkSurface* batchSurface = nullptr;
  uint32_t packedColor = 0;
  // The context matrix after drawing, as ax, ay, bx, by, tx, ty; the general path pushes and pops
  // around each image, so this must come back bit for bit.
  float matrix[6] = {};
  int stackTop = 0;
};

// Equal bits; a NaN matches any NaN, whose payload means nothing to a rasteriser.
bool SameFloat(float a, float b) { return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, 4) == 0; }

std::string Show(const Vertex& v) {
  std::ostringstream out;
  // Hex floats and a hex colour, so a difference in the last bit shows in the message.
  out << std::hexfloat << "(" << v.x << ", " << v.y << " | " << v.u << ", " << v.v << " | " << std::hex << v.color
      << ")";
  return out.str();
}

::testing::AssertionResult SameOutcome(const Outcome& fast, const Outcome& general) {
  // Sizes are compared first, so the loop below indexes both lists safely.
  if (fast.vertices.size() != general.vertices.size()) {
    return ::testing::AssertionFailure() << fast.vertices.size() << " vertices, general path "
                                         << general.vertices.size();
  }
  // Only the first differing vertex is reported.
  for (size_t i = 0; i < fast.vertices.size(); ++i) {
    const Vertex &a = fast.vertices[i], &b = general.vertices[i];
    if (!SameFloat(a.x, b.x) || !SameFloat(a.y, b.y) || !SameFloat(a.u, b.u) || !SameFloat(a.v, b.v) ||
        a.color != b.color) {
      return ::testing::AssertionFailure() << "vertex " << i << ": " << Show(a) << ", general path " << Show(b);
    }
  }
  // The surface is compared by pointer: both paths must batch against the same surface object.
  if (fast.batchKind != general.batchKind || fast.batchSurface != general.batchSurface) {
    return ::testing::AssertionFailure() << "batches differ";
  }
  if (fast.packedColor != general.packedColor) return ::testing::AssertionFailure() << "colours differ";
  for (int i = 0; i < 6; ++i) {
    if (!SameFloat(fast.matrix[i], general.matrix[i])) return ::testing::AssertionFailure() << "matrices differ";
  }
  if (fast.stackTop != general.stackTop) return ::testing::AssertionFailure() << "stack tops differ";
  return ::testing::AssertionSuccess();
}

class ImagePathTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Not a power of two, so texture coordinates are scaled by a padded texture size.
    gxtkSurface* surface = device->CreateSurface(200, 120);
    ASSERT_NE(surface, nullptr);
    whole = gc_new<Image>()->m_Init(surface, 1, 0);
    // Guards that `whole` really exercises the whole-surface quad.
    ASSERT_TRUE(whole->f_flags & Image::WholeSurface);
    cells = whole->m_GrabImage(0, 0, 20, 30, 40, Image::CentreHandle);
    // From (20, 30), six 25-wide frames end at 170 + 25 = 195, within 200, so all six fit on one
    // row.
    offCentre = whole->m_GrabImage(20, 30, 25, 17, 6, 0);
    // A negative y puts the handle above the frame.
    offCentre->m_SetHandle(3.25f, -7.5f);
  }

  // A frame drawn on target as the host draws one: the context reset, setup (matrix and
  // state), then draw; what is left pending is taken before the frame is flushed.
  Outcome Run(gxtkGraphics* target, const std::function<void()>& setup, const std::function<void()>& draw) {
    // A fresh context for each run, so a matrix, colour or stack left by the other path cannot
    // leak into this one.
    gc_assign(rt_graphics_context, gc_new<rt_graphics_GraphicsContext>());
    // The target becomes the global device for this frame only; the fixture's window device is put
    // back at the end.
    gc_assign(rt_graphics_device, target);
    EXPECT_TRUE(target->Validate());
    target->BeginRender();
    rt_graphics_BeginRender();
    setup();
    draw();
    Outcome out;
    const gxtkGraphics::PendingBatch pending = target->Pending();
    // Quad batches count quads, other kinds count vertices: 3 quads give 12 vertices.
    int count = pending.kind == gxtkGraphics::BATCH_QUADS ? pending.count * 4 : pending.count;
    out.vertices.assign(pending.vertices, pending.vertices + count);
    out.batchKind = pending.kind;
    out.batchSurface = pending.surface;
    out.packedColor = target->PackedColor();
    rt_graphics_GraphicsContext* c = rt_graphics_context;
    const float matrix[6] = {c->f_ax, c->f_ay, c->f_bx, c->f_by, c->f_tx, c->f_ty};
    std::memcpy(out.matrix, matrix, sizeof matrix);
    out.stackTop = c->f_stackTop;
    target->Flush();
    rt_graphics_EndRender();
    gc_assign(rt_graphics_device, device);
    return out;
  }

  ::testing::AssertionResult BothPathsAgree(const std::function<void()>& setup, const std::function<void()>& draw) {
    // The same setup and draw go once through a plain device and once through the subclass.
    Outcome fast = Run(gc_new<gxtkGraphics>(), setup, draw);
    Outcome general = Run(gc_new<SubclassGraphics>(), setup, draw);
    // Two empty outcomes would agree trivially, so the case fails if the plain device got nothing.
    if (fast.vertices.empty()) return ::testing::AssertionFailure() << "nothing was drawn";
    return SameOutcome(fast, general);
  }

  Image* whole = nullptr;      // one frame covering the surface: the whole-surface quad
  Image* cells = nullptr;      // 40 centred 20x30 frames
  Image* offCentre = nullptr;  // 6 frames of 25x17 with the handle outside the frame
};

TEST_F(ImagePathTest, PlainDeviceMatchesTheGeneralPathToTheBit) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::function<void()> draw;
  };
  auto none = [] {};
  const Case cases[] = {
      {"no rotation, unit scale", none, [&] { rt_graphics_DrawImage2(cells, 123.25f, 45.5f, 0, 1, 1, 7); }},
      {"negative zeros everywhere", none,
       [&] {
         // Negative zeros in position, rotation and scale must keep the same sign on both paths.
         rt_graphics_DrawImage2(cells, -0.0f, -0.0f, -0.0f, 1, 1, 0);
         rt_graphics_DrawImage2(offCentre, -0.0f, 0, -0.0f, -0.0f, 1, 2);
         rt_graphics_DrawImage2(cells, 0, -0.0f, 0, 1, -0.0f, 3);
       }},
      {"scale without rotation", none,
       [&] {
         rt_graphics_DrawImage2(cells, 300, 200, 0, 2.5f, 0.75f, 3);
         // A scale of -1 mirrors the frame, and below a scale of 0 collapses it.
         rt_graphics_DrawImage2(cells, 17.125f, 400.3f, 0, -1, 1, 39);
         rt_graphics_DrawImage2(offCentre, 50, 60, 0, 0, 2, 5);
       }},
      {"rotation with unit scale", none,
       [&] {
         // Exact quarter and half turns, plus a turn just short of 360.
         for (float degrees : {90.0f, -90.0f, 180.0f, 33.3f, 359.99f}) {
           rt_graphics_DrawImage2(cells, 320.5f, 240.25f, degrees, 1, 1, 11);
         }
       }},
      {"rotation and scale", none,
       [&] {
         rt_graphics_DrawImage2(cells, 100, 100, 37.5f, 1.5f, -2, 20);
         rt_graphics_DrawImage2(offCentre, 613.7f, 12.01f, -271.25f, 0.3f, 0.3f, 1);
         rt_graphics_DrawImage2(whole, 320, 240, 45, 0.5f, 0.5f, 0);
       }},
      {"tiny, large and huge angles", none,
       [&] {
         // Subnormal and tiny angles, and angles far beyond a full turn up to near the float
         // maximum.
         for (float degrees : {1e-40f, -1e-30f, 1e-10f, 7200.5f, -1e6f, 1e9f, 3e38f}) {
           rt_graphics_DrawImage2(cells, 200, 100, degrees, 1.25f, 1.25f, 4);
         }
       }},
      {"scales at the ends of the float range", none,
       [&] {
         // A subnormal scale, and scales near the float maximum whose products overflow to
         // infinity.
         rt_graphics_DrawImage2(cells, 10, 10, 30, 1e-40f, 2, 0);
         rt_graphics_DrawImage2(cells, 10, 10, 30, 3e38f, 1, 0);
         rt_graphics_DrawImage2(cells, 10, 10, 1e-5f, 1e-38f, -1e-38f, 0);
         rt_graphics_DrawImage2(cells, 3e38f, -3e38f, 45, 2, 2, 0);
       }},
      {"non-finite arguments", none,
       [&] {
         // NaN and infinite arguments; SameFloat accepts any NaN where the other path has one.
         rt_graphics_DrawImage2(cells, 10, 10, kNaN, 1, 1, 0);
         rt_graphics_DrawImage2(cells, 10, 10, kInf, 1, 1, 0);
         rt_graphics_DrawImage2(cells, kInf, 10, 0, 1, 1, 0);
         rt_graphics_DrawImage2(cells, 10, -kInf, 30, 2, 2, 0);
         rt_graphics_DrawImage2(cells, 10, 10, 0, kInf, 1, 0);
         rt_graphics_DrawImage2(cells, 10, 10, 60, 1, kNaN, 0);
       }},
      {"inside a moved, scaled and turned frame",
       [] {
         // Setup leaves a moved, scaled and turned current matrix, so every image is composed with
         // it; DrawImage is included as well as DrawImage2.
         rt_graphics_Translate(10.5f, 20.25f);
         rt_graphics_Scale(2, 3);
         rt_graphics_Rotate(15);
       },
       [&] {
         rt_graphics_DrawImage2(cells, 30, 40, 0, 1, 1, 2);
         rt_graphics_DrawImage2(offCentre, 30, 40, -75, 1.5f, 0.5f, 3);
         rt_graphics_DrawImage(cells, 77.7f, 8.8f, 9);
         rt_graphics_DrawImage(whole, -3, 4, 0);
       }},
      {"identity holding negative zeros",
       [] { rt_graphics_SetMatrix(1, -0.0f, -0.0f, 1, -0.0f, -0.0f); },
       [&] {
         rt_graphics_DrawImage2(cells, 0, 0, 0, 1, 1, 1);
         rt_graphics_DrawImage2(cells, 5, 6, 120, 2, 2, 1);
       }},
      {"a rectangle after images", none,
       [&] {
         rt_graphics_DrawImage2(cells, 100, 100, 30, 2, 2, 5);
         // A rectangle after images checks that the state the image path leaves is what the next
         // primitive sees.
         rt_graphics_DrawRect(5.5f, 6.5f, 10, 20);
       }},
      {"a rectangle after images in a moved frame", [] { rt_graphics_Translate(7, 9); },
       [&] {
         rt_graphics_DrawImage2(cells, 100, 100, 30, 2, 2, 5);
         rt_graphics_DrawImage(cells, 100, 100, 5);
         rt_graphics_DrawRect(5.5f, 6.5f, 10, 20);
       }},
      {"colour and alpha between images", none,
       [&] {
         // The same colour and alpha set twice in a row, then -0, NaN and out-of-range components;
         // the packed colour must match on both paths.
         rt_graphics_SetAlpha(0.3f);
         rt_graphics_SetColor(10, 200, 30);
         rt_graphics_DrawImage2(cells, 1, 2, 3, 1, 1, 4);
         rt_graphics_SetAlpha(0.3f);
         rt_graphics_SetColor(10, 200, 30);
         rt_graphics_DrawImage2(cells, 1, 2, 3, 1, 1, 4);
         rt_graphics_SetAlpha(-0.0f);
         rt_graphics_DrawImage2(cells, 1, 2, 3, 1, 1, 4);
         rt_graphics_SetAlpha(kNaN);
         rt_graphics_SetColor(300, -5, kNaN);
         rt_graphics_DrawImage2(cells, 1, 2, 3, 1, 1, 4);
         rt_graphics_SetAlpha(0.75f);
         rt_graphics_DrawImage2(cells, 1, 2, 3, 1, 1, 4);
       }},
  };
  for (const Case& c : cases) EXPECT_TRUE(BothPathsAgree(c.setup, c.draw)) << c.name;
}

TEST_F(ImagePathTest, RandomSpritesMatchTheGeneralPathToTheBit) {
  // A fixed seed keeps every run's sprites the same.
  std::mt19937 random(20261212);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  for (int frame = 0; frame < 8; ++frame) {
    struct Sprite {
      float x, y, rotation, sx, sy, alpha;
      int frame;
    };
    std::vector<Sprite> sprites(250);
    for (Sprite& s : sprites) {
      s.x = uniform(-100, 740);
      s.y = uniform(-100, 580);
      // Whole quarter turns and zero come up often in games; so do unit and equal scales.
      int kind = static_cast<int>(random() % 4);
      // Kind 0 is no rotation, kind 1 a multiple of 90 from -360 to 360 (0 to 8 quarter turns less
      // 360), and any other kind a uniform angle.
      s.rotation = kind == 0 ? 0 : kind == 1 ? 90.0f * static_cast<float>(random() % 9) - 360 : uniform(-720, 720);
      // sx is exactly 1 about a third of the time, and sy equals sx about half the time.
      s.sx = random() % 3 == 0 ? 1 : uniform(-3, 3);
      s.sy = random() % 2 == 0 ? s.sx : uniform(-3, 3);
      s.alpha = uniform(0, 1);
      s.frame = static_cast<int>(random() % 40);
    }
    // Odd frames draw under a 1.5 scale, so both an identity and a scaled current matrix are
    // covered.
    auto setup = frame % 2 ? std::function<void()>([] { rt_graphics_Scale(1.5f, 1.5f); }) : [] {};
    EXPECT_TRUE(BothPathsAgree(setup, [&] {
      for (const Sprite& s : sprites) {
        rt_graphics_SetAlpha(s.alpha);
        rt_graphics_DrawImage2(cells, s.x, s.y, s.rotation, s.sx, s.sy, s.frame);
      }
    })) << "frame " << frame;
  }
}

// The general path pushes a matrix around every image; with the stack full that is the
// overflow error on the plain device too.
class ImagePathDeathTest : public ImagePathTest {
 protected:
  void SetUp() override {
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    ImagePathTest::SetUp();
  }
};

TEST_F(ImagePathDeathTest, FullMatrixStackIsAnOverflowOnThePlainDeviceToo) {
  // The fixture's window device is the plain device, so without a full stack these draws would
  // take the fast path.
  ASSERT_EQ(rt_graphics_PlainDevice(), device);
  // 32 pushes fill the stack, as in the matrix tests.
  for (int i = 0; i < 32; ++i) rt_graphics_PushMatrix();
  EXPECT_RUNTIME_ERROR(rt_graphics_DrawImage2(cells, 0, 0, 0, 1, 1, 0), "Matrix stack overflow");
  // Each expected error runs in a child process, so the parent's stack stays full; the translate
  // makes the matrix non-identity before DrawImage is tried.
  rt_graphics_Translate(1, 1);
  EXPECT_RUNTIME_ERROR(rt_graphics_DrawImage(cells, 0, 0, 0), "Matrix stack overflow");
}

}  // namespace
