// The real game under faults from outside: stop signals from a logout, `kill` or the
// terminal, and a data folder that is empty or missing. It must end cleanly on the
// former and play on, saying once what is missing, with the latter.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include "game_session.h"
#include "waits.h"

namespace {

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The missing-data notice: its headline's yellow and its text's white, each in many
// pixels, inside the window.
bool ShowsNotice(const Screenshot& shot) {
  int yellow = 0, white = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      const Rgb p = shot.At(x, y);
      yellow += Near(p, {255, 220, 64}, 8);
      white += Near(p, {255, 255, 255}, 8);
    }
  }
  return yellow > 200 && white > 2000;
}

}  // namespace

TEST(GameFaultsEndToEnd, StopSignalsEndTheGameLikeAWindowClose) {
  struct Case {
    const char* name;
    int signal;
  } cases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSession session;
    if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
    ASSERT_TRUE(session.Start(false));
    // Let it reach the frame loop and its event waits.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(session.Running());
    EXPECT_EQ(session.Signal(c.signal, 20), 0) << session.Errors();
  }
}

TEST(GameFaultsEndToEnd, AnEmptyOrMissingDataFolderIsNamedOnceAndPlayGoesOn) {
  for (bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "empty data/" : "no data/");
    GameSession session;
    if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
    session.ReplaceData(empty);
    ASSERT_TRUE(session.Start(false));
    const std::string line = "Zorblat: could not load from " + session.dir() + "/data: ";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (session.Errors().find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::string errors = session.Errors();
    EXPECT_EQ(Occurrences(errors, "could not load"), 1) << errors;
    EXPECT_NE(errors.find(line), std::string::npos) << errors;
    for (const char* name : {"common/icons-hd.png", "fonts/editundo-hd.png", "tanks-hd.png", "sfx/001.wav", "sfx/005.wav"}) {
      EXPECT_NE(errors.find(name), std::string::npos) << name;
    }
    // The logo and font are tried twice (before and during loading) but named once.
    EXPECT_EQ(Occurrences(errors, "common/VexoLogo-hd.png"), 1);
    // The window says so too, for a player who never sees standard error: a dark panel
    // with a yellow headline and white lines over the blank window.
    const Screenshot notice = ShotUntil(session, 10, empty ? "notice-empty" : "notice-missing", ShowsNotice);
    EXPECT_FALSE(notice.empty()) << "no missing-data notice in the window";
    // Play goes on without the assets: the menu takes a key, and the window closes normally.
    session.Key("space");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(session.Running());
    EXPECT_EQ(session.Close(20), 0);
    EXPECT_EQ(Occurrences(session.Errors(), "could not load"), 1);
  }
}

// A window dragged about by its corner: dozens of sizes as fast as they can be sent, ending small
// and then large. The game must survive every size and settle on the last one.
TEST(GameFaultsEndToEnd, ManyResizesInQuickSuccessionAreSurvived) {
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  ASSERT_TRUE(session.Start(false));
  auto start = std::chrono::steady_clock::now();
  const int sizes[][2] = {{700, 500}, {320, 240}, {1, 1}, {1280, 1280}, {641, 479}, {100, 900}, {900, 100}};
  for (int round = 0; round < 5; ++round) {
    for (const auto& size : sizes) session.Resize(size[0], size[1]);
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  session.Resize(800, 600);
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  ASSERT_TRUE(session.Running()) << session.Output() << session.Errors();
  int width = 0, height = 0;
  ASSERT_TRUE(session.WindowSize(&width, &height));
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
  // The window is still there to be captured.
  EXPECT_FALSE(session.Shot("after-resizes").empty());
  EXPECT_EQ(session.Close(20), 0);
  std::printf("35 resizes took %.2f s\n", seconds);
}
