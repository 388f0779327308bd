// The controls screen on the real game, worked by keys as a player would: Tab opens it
// from the title menu, the new fire key is chosen and pressed, Escape goes back. Then
// the new key starts a game and throws while the old one does nothing, and the next
// run in the same folder reads the choice back from controls.conf.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game_session.h"
#include "screens.h"
#include "waits.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The old fire key leaves the settled title menu as it is; the new one starts a game.
void ExpectOnlyTheNewKeyStartsAGame(GameSession& session, const char* what) {
  SCOPED_TRACE(what);
  session.KeyHeld("space");
  ASSERT_TRUE(session.WaitStill(0.5, 10));
  const Screenshot stayed = session.Shot("space-ignored");
  EXPECT_TRUE(IsTitleMenu(stayed)) << "Space, no longer a fire key, left the title menu";
  session.KeyHeld("f");
  const Screenshot field = ShotUntil(session, 10, "f-field", [](const Screenshot& s) {
    return IsPlayfield(s) && PlayerTank(s).pixels > 30;
  });
  ASSERT_FALSE(field.empty()) << "F did not start a game";
}

TEST(ControlsEndToEnd, ARemappedFireKeyStartsAndThrowsAndSurvivesARestart) {
  GameSession session;
  if (!session.unavailable().empty()) GTEST_SKIP() << session.unavailable();
  ASSERT_TRUE(session.Start(/*trace=*/false)) << session.unavailable();
  const Screenshot menu = SettledMenu(session, 30);
  ASSERT_FALSE(menu.empty()) << "the menu did not settle";
  ASSERT_TRUE(IsTitleMenu(menu));

  // Tab opens the controls screen; down four rows to fire, Space picks its first key,
  // F is the new one, Escape goes back to the menu.
  session.KeyHeld("Tab");
  ASSERT_FALSE(ShotUntil(session, 10, "controls", [](const Screenshot& s) { return !IsTitleMenu(s); }).empty())
      << "Tab did not open the controls screen";
  for (int row = 0; row < 4; ++row) session.KeyHeld("Down");
  session.KeyHeld("space");
  session.KeyHeld("f");
  ASSERT_TRUE(session.WaitStill(0.5, 10));
  session.Shot("controls-remapped");
  session.KeyHeld("Escape");
  ASSERT_FALSE(ShotUntil(session, 10, "menu-back", IsTitleMenu).empty()) << "Escape did not go back to the menu";
  const std::string saved = ReadFile(session.dir() + "/controls.conf");
  EXPECT_NE(saved.find("\nfire = F, Z, J, Enter, pad A\n"), std::string::npos) << saved;
  ASSERT_TRUE(session.WaitStill(0.5, 10));

  ExpectOnlyTheNewKeyStartsAGame(session, "first run");
  // F throws: the picture changes while the bag flies.
  ASSERT_TRUE(session.WaitStill(0.3, 5)) << "the tank did not settle";
  const Screenshot landed = session.Shot("landed");
  session.KeyHeld("f");
  EXPECT_FALSE(ShotUntil(session, 5, "thrown", [&](const Screenshot& s) { return s.CountDifferences(landed) > 0; })
                   .empty())
      << "F did not throw";
  EXPECT_EQ(session.Close(20), 0);

  // The next run in a folder holding that file.
  GameSession again;
  ASSERT_TRUE(again.unavailable().empty()) << again.unavailable();
  std::filesystem::copy_file(session.dir() + "/controls.conf", again.dir() + "/controls.conf");
  ASSERT_TRUE(again.Start(/*trace=*/false)) << again.unavailable();
  ASSERT_FALSE(SettledMenu(again, 30).empty());
  ExpectOnlyTheNewKeyStartsAGame(again, "second run");
  EXPECT_EQ(again.Errors().find("controls.conf"), std::string::npos) << again.Errors();
  EXPECT_EQ(again.Close(20), 0);
}

}  // namespace
