// The controls hint: its clock (shown 5 s, then a short fade; a throw starts the fade;
// paused updates do not count; only the run's first game), its wording with and
// without a gamepad and its wrapping, and the hint as the running game draws it.
#include <algorithm>
#include <string>
#include <vector>

#include "devices/input.h"
#include "game/controls_hint.h"
#include "game/play_numbers.h"
#include "menu_fixture.h"

namespace {

TEST(ControlsHintClock, ShowsFullThenFadesThenGoes) {
  ControlsHint hint;
  hint.Start();
  const int bags = 5;
  std::vector<float> alphas;
  for (int u = 0; u < kHintShowUpdates + kHintFadeUpdates + 5; ++u) {
    hint.Step(false, bags);
    alphas.push_back(hint.Alpha());
  }
  for (int u = 0; u < kHintShowUpdates; ++u) ASSERT_EQ(alphas[u], 1) << "update " << u + 1;
  for (int u = kHintShowUpdates; u + 1 < kHintShowUpdates + kHintFadeUpdates - 1; ++u) {
    EXPECT_LT(alphas[u + 1], alphas[u]) << "update " << u + 1;
    EXPECT_GT(alphas[u + 1], 0) << "update " << u + 1;
  }
  EXPECT_EQ(alphas[kHintShowUpdates + kHintFadeUpdates - 1], 0);
  EXPECT_FALSE(hint.active);
}

TEST(ControlsHintClock, FirstThrowStartsTheFade) {
  struct Case {
    const char* what;
    std::vector<int> bags;  // the player's bags, one entry per update
    bool fading;            // after the last update
  };
  const Case cases[] = {
      {"a throw", {5, 5, 5, 4}, true},
      {"a pickup", {4, 4, 5, 5}, false},
      {"no tank yet, then a tank", {-1, -1, 5, 5}, false},
      {"the tank gone", {5, 5, -1}, false},
  };
  for (const Case& c : cases) {
    ControlsHint hint;
    hint.Start();
    for (int bags : c.bags) hint.Step(false, bags);
    EXPECT_EQ(hint.Alpha() < 1, c.fading) << c.what << ": alpha " << hint.Alpha();
    EXPECT_TRUE(hint.active) << c.what;
  }
  // After a throw the fade runs its course even at once.
  ControlsHint hint;
  hint.Start();
  hint.Step(false, 5);
  hint.Step(false, 4);
  for (int u = 0; u < kHintFadeUpdates; ++u) hint.Step(false, 4);
  EXPECT_FALSE(hint.active);
  EXPECT_EQ(hint.Alpha(), 0);
}

TEST(ControlsHintClock, PausedUpdatesDoNotCount) {
  ControlsHint hint;
  hint.Start();
  for (int u = 0; u < kHintShowUpdates - 1; ++u) hint.Step(false, 5);
  for (int u = 0; u < 10 * kHintShowUpdates; ++u) hint.Step(true, 5);
  EXPECT_EQ(hint.Alpha(), 1);
  EXPECT_EQ(hint.age, kHintShowUpdates - 1);
  hint.Step(false, 5);
  hint.Step(false, 5);
  EXPECT_LT(hint.Alpha(), 1);
}

TEST(ControlsHintClock, OnlyTheRunsFirstGameShowsIt) {
  ControlsHint hint;
  hint.Start();
  EXPECT_EQ(hint.Alpha(), 1);
  hint.Start();  // the next game, however soon
  EXPECT_FALSE(hint.active);
  EXPECT_EQ(hint.Alpha(), 0);
}

TEST(ControlsHintWording, KeyboardOrGamepad) {
  const std::vector<std::string> keys = ControlsHintItems(false);
  const std::vector<std::string> pad = ControlsHintItems(true);
  for (const char* item : {"Arrows: drive", "Space: throw", "Esc: pause", "Click: go there", "Drag tank: aim",
                           "F11: full screen"}) {
    EXPECT_NE(std::find(keys.begin(), keys.end(), item), keys.end()) << item;
  }
  for (const char* item : {"Stick: drive", "A: throw", "Start: pause"}) {
    EXPECT_NE(std::find(pad.begin(), pad.end(), item), pad.end()) << item;
  }
}

TEST(ControlsHintWording, WrapsWholeItemsInOrder) {
  const std::vector<std::string> items = {"Arrows: drive", "Space: throw", "Esc: pause", "Drag tank: aim"};
  struct Case {
    int maxChars;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {200, {"Arrows: drive   Space: throw   Esc: pause   Drag tank: aim"}},
      {28, {"Arrows: drive   Space: throw", "Esc: pause   Drag tank: aim"}},
      {27, {"Arrows: drive", "Space: throw   Esc: pause", "Drag tank: aim"}},
      {5, {"Arrows: drive", "Space: throw", "Esc: pause", "Drag tank: aim"}},  // too narrow: one per line
      {-40, {"Arrows: drive", "Space: throw", "Esc: pause", "Drag tank: aim"}},  // no room at all
  };
  for (const Case& c : cases) EXPECT_EQ(WrapHintItems(items, c.maxChars), c.lines) << c.maxChars;
}

// The running game: the hint comes with the first game started from the menu.
class InPlayHintTest : public MenuTest {
 protected:
  void StartGameWithSpace() {
    driver->KeyDown(kKeySpace);
    driver->Frame();
    driver->KeyUp(kKeySpace);
    driver->Frame();  // the game is set up
    ASSERT_EQ(game()->f_mode, kModePlaying);
  }
  int PlayerBags() {
    for (int slot = 0; slot < kTankSlots; ++slot) {
      const float* tank = play::Record(game()->f_tanks, slot);
      if (tank[kTankKind] == play::kKindPlayer) return static_cast<int>(tank[kTankBags]);
    }
    return -1;
  }
  bool HintShown() {
    Forget();
    driver->Frame();
    return Wrote("Arrows: drive") || Wrote("Stick: drive");
  }
};

TEST_F(InPlayHintTest, FirstGameShowsItUntilTheFirstThrowSecondGameNot) {
  StartGameWithSpace();
  for (int u = 0; u < 30; ++u) ASSERT_TRUE(HintShown()) << "update " << u;
  // Every line of the hint lies in the lower half of the screen.
  for (const MenuGame::TextCall& t : game()->texts) {
    if (t.text.find(':') == std::string::npos) continue;  // the score line
    EXPECT_GT(t.y, rt_ZAP_jscrh / 2) << t.text;
    EXPECT_LT(t.y, rt_ZAP_jscrh) << t.text;
  }

  // Space until the tank, once it has dropped in, throws.
  const int before = PlayerBags();
  for (int tries = 0; tries < 300 && PlayerBags() == before; ++tries) {
    driver->KeyDown(kKeySpace);
    driver->Frame();
    driver->KeyUp(kKeySpace);
    driver->Frame();
  }
  ASSERT_EQ(PlayerBags(), before - 1) << "the throw did not happen";
  ASSERT_LT(game()->f_controlsHint.age, kHintShowUpdates + kHintFadeUpdates) << "gone before the throw";
  int shown = 0;
  while (HintShown() && shown < 10 * kHintFadeUpdates) ++shown;
  EXPECT_LE(shown, kHintFadeUpdates);

  // The next game of the run starts without it.
  game()->f_mode = kModeStarting;
  driver->Frame();
  ASSERT_EQ(game()->f_mode, kModePlaying);
  EXPECT_FALSE(HintShown());
}

TEST_F(InPlayHintTest, PausedTimeDoesNotCountAndThePauseMenuIsNotCovered) {
  StartGameWithSpace();
  game()->m_Pause();
  for (int u = 0; u < kHintShowUpdates + kHintFadeUpdates; ++u) {
    ASSERT_EQ(game()->f_paused, 1);
    EXPECT_FALSE(HintShown()) << "paused update " << u;
  }
  game()->f_paused = game()->f_pauseDir = game()->f_pauseOffset = 0;  // as the resume choice leaves it
  EXPECT_TRUE(HintShown());
}

TEST_F(InPlayHintTest, GoesAfterFiveSecondsWithTheGamepadWordingWhenOneIsConnected) {
  driver->Joystick(0, 0);
  StartGameWithSpace();
  ASSERT_TRUE(HintShown());
  EXPECT_TRUE(Wrote("Stick: drive"));
  EXPECT_FALSE(Wrote("Arrows: drive"));
  int shown = 1;
  while (HintShown() && shown < 2 * kHintShowUpdates) ++shown;
  EXPECT_GE(shown, kHintShowUpdates);
  EXPECT_LE(shown, kHintShowUpdates + kHintFadeUpdates);
}

}  // namespace
