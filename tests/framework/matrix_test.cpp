// The context's matrix: composition order, rotation direction, the stack and the
// transformed and dirty flags. These functions need no render device.
#include <cmath>
#include <cstring>

#include "framework_fixture.h"

namespace {

struct Point {
  float x, y;
};

// Points map as x' = ax x + bx y + tx and y' = ay x + by y + ty.
Point Apply(rt_graphics_GraphicsContext* c, float x, float y) {
  return {x * c->f_ax + y * c->f_bx + c->f_tx, x * c->f_ay + y * c->f_by + c->f_ty};
}

using MatrixTest = CallLogTest;

TEST_F(MatrixTest, GivenTransformAppliesToPointsBeforeTheCurrentOne) {
  rt_graphics_Translate(10, 0);
  rt_graphics_Scale(2, 3);
  // Translate then Scale: the later scale acts on the point first, (1, 1) to (2, 3), then the
  // translate moves it to (12, 3).
  Point p = Apply(context, 1, 1);  // scaled to (2, 3), then moved
  EXPECT_FLOAT_EQ(p.x, 12);
  EXPECT_FLOAT_EQ(p.y, 3);
  EXPECT_EQ(context->f_transformed, 1);
  EXPECT_EQ(context->f_matrixDirty, 1);
}

TEST_F(MatrixTest, RotateNinetyTurnsRightIntoUp) {
  rt_graphics_Rotate(90);
  // With y growing downward, (1, 0) maps to (0, -1), up on screen.
  Point p = Apply(context, 1, 0);
  EXPECT_NEAR(p.x, 0, 1e-6);
  EXPECT_NEAR(p.y, -1, 1e-6);
  // Sine and cosine come from double precision rounded to float.
  float r = 90 * 0.0174532924f;
  EXPECT_EQ(context->f_bx, static_cast<float>(std::sin(static_cast<double>(r))));
  EXPECT_EQ(context->f_ax, static_cast<float>(std::cos(static_cast<double>(r))));
}

TEST_F(MatrixTest, PopRestoresThePushedMatrixExactlyAndMarksItDirty) {
  rt_graphics_SetMatrix(0.1f, 0.2f, -0.3f, 0.7f, 3.3f, -1.9f);
  rt_graphics_Rotate(33);
  float before[6] = {context->f_ax, context->f_ay, context->f_bx, context->f_by, context->f_tx, context->f_ty};
  // Cleared by hand so that only the pop can set it again.
  context->f_matrixDirty = 0;
  rt_graphics_PushMatrix();
  // The stack top counts floats, six per pushed matrix.
  EXPECT_EQ(context->f_stackTop, 6);
  rt_graphics_Translate(5, 5);
  rt_graphics_PopMatrix();
  float after[6] = {context->f_ax, context->f_ay, context->f_bx, context->f_by, context->f_tx, context->f_ty};
  // Compared with memcmp: the pop must restore every bit, not just near values.
  EXPECT_EQ(std::memcmp(before, after, sizeof before), 0);
  EXPECT_EQ(context->f_stackTop, 0);
  EXPECT_EQ(context->f_matrixDirty, 1);
}

TEST_F(MatrixTest, TransformedFlagFollowsTheExactIdentity) {
  rt_graphics_PushMatrix();
  rt_graphics_Translate(1, 0);
  EXPECT_EQ(context->f_transformed, 1);
  // Translating by 1 then by -1 gives exactly the identity, so the flag clears.
  rt_graphics_Translate(-1, 0);  // back to exactly the identity
  EXPECT_EQ(context->f_transformed, 0);
  rt_graphics_Scale(2, 2);
  // The pop restores the identity pushed before, so the scale leaves no mark on the flag.
  rt_graphics_PopMatrix();
  EXPECT_EQ(context->f_transformed, 0);

  Array<float> m(6);
  // The other elements stay 0, and in ax, ay, bx, by, tx, ty order this is the identity with ty
  // 0.5.
  m[0] = 1, m[3] = 1, m[5] = 0.5f;
  rt_graphics_SetMatrix2(m);
  EXPECT_EQ(context->f_transformed, 1);
  EXPECT_FLOAT_EQ(context->f_ty, 0.5f);
  m[4] = 2;
  // Composing a translation of (2, 0.5) onto the current (0, 0.5) gives tx 2 and ty 1.
  rt_graphics_Transform2(m);
  EXPECT_FLOAT_EQ(context->f_tx, 2);
  EXPECT_FLOAT_EQ(context->f_ty, 1);
}

TEST_F(MatrixTest, StackHoldsThirtyTwoLevelsInOrder) {
  for (int i = 0; i < 32; ++i) {
    rt_graphics_SetMatrix(1, 0, 0, 1, static_cast<float>(i), 0);
    rt_graphics_PushMatrix();
  }
  // 32 levels of six floats each make 192.
  EXPECT_EQ(context->f_stackTop, 192);
  // Pops return the matrices in reverse order of pushing, 31 down to 0.
  for (int i = 31; i >= 0; --i) {
    rt_graphics_PopMatrix();
    EXPECT_EQ(context->f_tx, static_cast<float>(i));
  }
}

class MatrixDeathTest : public CallLogTest {
 protected:
  void SetUp() override {
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    CallLogTest::SetUp();
  }
};

TEST_F(MatrixDeathTest, StackOverflowAndUnderflowAreRuntimeErrors) {
  // The 33rd push overflows; the underflow check runs in a new child whose stack is empty.
  EXPECT_RUNTIME_ERROR(for (int i = 0; i < 33; ++i) rt_graphics_PushMatrix(), "Matrix stack overflow");
  EXPECT_RUNTIME_ERROR(rt_graphics_PopMatrix(), "Matrix stack underflow");
}

}  // namespace
