// The real game as a player sees it: the loading screen, the end of loading on the
// title menu, and a resize to 1280 x 360 on the title menu that reloads every asset
// from the level-4 files behind the loading screen and then brings the menu back.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "game/asset_table.h"
#include "game_session.h"
#include "screens.h"
#include "waits.h"

namespace {

// Shots back to back until the loading screen has come and gone, or for at most
// `limit` seconds: how many loading frames a fixed burst catches depends on how busy
// the machine is, while this sees the whole of the loading.
std::vector<Screenshot> ShotsThroughLoading(GameSession& session, double limit, const std::string& label) {
  std::vector<Screenshot> shots;
  bool seen = false;
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
  while (std::chrono::steady_clock::now() < end) {
    shots.push_back(session.Shot(label));
    if (IsLoadingScreen(shots.back())) {
      seen = true;
    } else if (seen) {
      break;
    }
  }
  return shots;
}

// Loading screens among the shots.
int LoadingFrames(const std::vector<Screenshot>& shots) {
  int loading = 0;
  for (const Screenshot& shot : shots) {
    if (IsLoadingScreen(shot)) ++loading;
  }
  return loading;
}


int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(GameEndToEnd, LoadingScreenThenLevel4ReloadAfterResize) {
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  ASSERT_TRUE(session.Start(/*trace=*/true)) << session.unavailable();

  // The loading screen comes up. That its dots turn is checked in-process (the loader
  // tests): here, on a busy machine and under strace, a whole loading can pass in a
  // single rendered frame, as the host catches up with several updates per render.
  std::vector<Screenshot> first = ShotsThroughLoading(session, 10, "start");
  EXPECT_GE(LoadingFrames(first), 1) << "the loading screen was not seen";
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.back().width(), 640);
  EXPECT_EQ(first.back().height(), 480);

  // Loading ends on the title menu.
  const Screenshot menu = SettledMenu(session, 20);
  ASSERT_FALSE(menu.empty()) << "loading did not end";
  EXPECT_TRUE(IsTitleMenu(menu));
  ASSERT_TRUE(session.Running());

  // Input reaches the game without harm (a key that does nothing on the title menu:
  // space would start a game).
  session.Key("Left");
  session.Click(320, 240);
  ASSERT_TRUE(session.Running());

  // Resize: the whole asset set is loaded again, at level 4, behind the loading screen.
  session.MoveWindow(0, 0);
  // Wider than 1230 picks level 4. The window is kept low: a 1280 x 1280 screenshot
  // takes about half a second, too slow to be sure of catching the loading screen.
  session.Resize(1280, 360);
  std::vector<Screenshot> resized = ShotsThroughLoading(session, 20, "resized");
  EXPECT_GE(LoadingFrames(resized), 1) << "no loading screen after the resize";
  const Screenshot after = SettledMenu(session, 20);
  ASSERT_FALSE(after.empty()) << "loading after the resize did not end";
  EXPECT_EQ(after.width(), 1280);
  EXPECT_EQ(after.height(), 360);
  EXPECT_TRUE(IsTitleMenu(after)) << "the title menu did not come back";
  ASSERT_TRUE(session.Running());

  EXPECT_EQ(session.Close(), 0);
  EXPECT_EQ(session.Output().find("Error"), std::string::npos) << session.Output();

  std::string opened = session.OpenedFiles();
  if (opened.empty()) {
    std::printf("strace is not installed: which files were opened was not checked\n");
    return;
  }
  // Every row of the game's asset table, in both loadings.
  for (const ZapAsset& row : kLoadAssets) {
    if (row.kind == ZapAssetKind::kSound) {
      const std::string sound = ZapSoundFile(row.slot);
      EXPECT_GE(Occurrences(opened, sound), 2) << sound << " once per loading";
    } else {
      const std::string name = row.name;
      EXPECT_GE(Occurrences(opened, name + "-hd.png\""), 1) << name << " at level 2";
      EXPECT_GE(Occurrences(opened, name + "-hd2.png\""), 1) << name << " at level 4";
    }
  }
}

}  // namespace
