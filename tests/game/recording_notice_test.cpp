// The failed-recording bar: nothing until the recording fails, then a red bar across
// the window's top for kRecordingNoticeRenders renders, once.
#include <gtest/gtest.h>

#include "framework/graphics.h"
#include "game/recording_notice.h"
#include "support/game_driver.h"
#include "support/temp_working_dir.h"

namespace {

// Rectangles one notice draw sends to the device.
std::vector<RecordingGraphics::Call> Drawn(GameDriver& driver, bool failed) {
  driver.graphics->calls.clear();
  rt_graphics_BeginRender();
  DrawRecordingNotice(failed, 800, 600);
  rt_graphics_EndRender();
  return driver.graphics->Of("rect");
}

TEST(RecordingNotice, ABarShowsForAWhileOnceTheRecordingFailed) {
  TempWorkingDir dir;
  GameDriver driver(800, 600);
  driver.Create();
  EXPECT_TRUE(Drawn(driver, false).empty());

  for (int render = 0; render < kRecordingNoticeRenders; ++render) {
    const std::vector<RecordingGraphics::Call> rects = Drawn(driver, true);
    ASSERT_GT(rects.size(), 1u) << "render " << render;  // the bar, then the text's pixels
    const RecordingGraphics::Call& bar = rects[0];
    EXPECT_EQ(bar.args[0], 0);
    EXPECT_EQ(bar.args[1], 0);
    EXPECT_EQ(bar.args[2], 800);
    EXPECT_EQ(bar.color[0], 200);
    EXPECT_EQ(bar.color[1], 0);
    // The text lies on the bar.
    for (size_t i = 1; i < rects.size(); ++i) EXPECT_LT(rects[i].args[1], bar.args[3]);
  }
  // Gone, and not shown again for the same failure.
  EXPECT_TRUE(Drawn(driver, true).empty());
}

}  // namespace
