// The pause menu: how it slides and darkens the field, its two layouts, its three
// buttons worked by pointer and by keys, the key latch that lets a held key act once,
// quitting and the sound-mode change with and without music.
#include <climits>
#include <cstdlib>

#include "devices/input.h"
#include "overlay_fixture.h"

namespace {


struct LayoutCase {
  const char* name;
  float strip[4], panel[4], bottom[4];
  float quit[2], resume[2], sound[2];
};

void ExpectRect(const std::vector<DrawRecord>& rects, const float (&want)[4], const char* what) {
  ASSERT_EQ(rects.size(), 1u) << what;
  EXPECT_EQ(rects[0].x, want[0]) << what;
  EXPECT_EQ(rects[0].y, want[1]) << what;
  EXPECT_EQ(rects[0].a, want[2]) << what;
  EXPECT_EQ(rects[0].b, want[3]) << what;
}

void ExpectButton(const std::vector<DrawRecord>& images, const float (&want)[2], float red, float green,
                  float blue, const char* what) {
  ASSERT_EQ(images.size(), 1u) << what;
  EXPECT_EQ(images[0].x, want[0]) << what;
  EXPECT_EQ(images[0].y, want[1]) << what;
  EXPECT_EQ(images[0].a, 2) << what;
  EXPECT_EQ(images[0].alpha, 1) << what;
  EXPECT_EQ(images[0].red, red) << what;
  EXPECT_EQ(images[0].green, green) << what;
  EXPECT_EQ(images[0].blue, blue) << what;
}

// With H = 480 the open menu's centre line is at 240.
const LayoutCase kLandscape = {"landscape 640 x 480", {192, 176, 256, 8}, {180, 188, 280, 104}, {192, 296, 256, 8},
                               {180, 176},           {320, 240},         {460, 176}};
const LayoutCase kPortrait = {"portrait 345 x 480", {76.5f, 148, 192, 8}, {44.5f, 160, 256, 160},
                              {76.5f, 324, 192, 8}, {76, 144},            {172.5f, 240},
                              {268, 144}};

class PauseMenuTest : public OverlayTest {
 protected:
  explicit PauseMenuTest(int width = 640, int height = 480) : OverlayTest(width, height) {}

  // The menu as a pause opens it, panel above the screen.
  void Pause() {
    game->f_paused = 1;
    game->f_pauseDir = 1;
    game->f_pauseChoice = 0;
    game->f_pauseOffset = -64;
  }
  // The menu fully open, as coming back from the background leaves it.
  void Open(int choice = 0) {
    Pause();
    game->f_pauseChoice = choice;
    game->f_pauseOffset = static_cast<int>(0.5f * rt_ZAP_jscrh);
  }
  int SoundMode() { return game->f_settings[kSettingSound]; }
  // Alpha of the menu's darkening of the field in this update; -1 when there is none.
  float Darkening() {
    std::vector<DrawRecord> dark = Rects(0, 0, 0);
    EXPECT_EQ(dark.size(), 1u);
    return dark.empty() ? -1 : dark[0].alpha;
  }

  // One update with the keys held, then released with the latch cleared again.
  void Keys(const std::vector<int>& keys) {
    for (int k : keys) driver.KeyDown(k);
    driver.Update();
    for (int k : keys) driver.KeyUp(k);
  }

  // The panel and the buttons of this update's drawing where the layout puts them.
  void CheckLayout(const LayoutCase& c) {
    SCOPED_TRACE(c.name);
    ExpectRect(Rects(255, 255, 10), c.strip, "top strip");
    ExpectRect(Rects(255, 150, 10), c.panel, "panel");
    ExpectRect(Rects(10, 150, 255), c.bottom, "bottom strip");
    ExpectButton(Find(kImageIcons, kQuitFrame), c.quit, 255, 50, 50, "quit");
    ExpectButton(Find(kImageIcons, kResumeFrame), c.resume, 50, 50, 250, "resume");
    ExpectButton(Find(kImageIcons, kSoundOnFrame), c.sound, 50, 250, 50, "sound");
  }

  // Each button by pointer: what a press does.
  void PressEachButton(const LayoutCase& layout) {
    SCOPED_TRACE(layout.name);
    Open();
    ClickAt(layout.resume[0], layout.resume[1]);
    EXPECT_EQ(game->f_paused, 1);
    EXPECT_EQ(game->f_pauseDir, -1);
    EXPECT_EQ(BlipRates(), std::vector<float>{1.0f});
    driver.Update();

    Open();
    game->f_settings[kSettingSound] = 1;
    ClickAt(layout.sound[0], layout.sound[1]);
    EXPECT_EQ(SoundMode(), 0);
    EXPECT_EQ(game->f_pauseDir, 1);  // the menu stays
    EXPECT_EQ(BlipRates(), std::vector<float>{1.0f});
    driver.Update();

    Open();
    ClickAt(layout.quit[0], layout.quit[1]);
    EXPECT_EQ(game->f_paused, 0);
    EXPECT_EQ(game->f_pauseDir, -1);
    EXPECT_EQ(game->f_pauseOffset, -64);
    EXPECT_EQ(game->f_gameOver, 1);
    EXPECT_EQ(BlipRates(), std::vector<float>{0.5f});
  }

  // Each of kKeyCases in one update with its keys down on a freshly opened menu.
  void CheckKeyCases();
  // The controls gear drawn at (x, y), by pointer and by fire.
  void CheckControlsGear(float x, float y);
  // The button of this frame and choice, drawn at (x, y), opens its screen by pointer
  // and by fire; going back finds the menu as it was.
  void CheckScreenButton(int frame, int choice, float x, float y);

  std::vector<float> BlipRates() {
    std::vector<float> rates;
    for (const OverlayGame::Sfx& s : game->sfx) {
      EXPECT_EQ(s.id, kSoundBlip);
      EXPECT_FLOAT_EQ(s.volume, 0.5f);
      EXPECT_EQ(s.pan, 0);
      rates.push_back(s.rate);
    }
    game->sfx.clear();
    return rates;
  }
};

class PortraitPauseMenuTest : public PauseMenuTest {
 protected:
  // An odd width, so the side buttons' positions are truncated.
  PortraitPauseMenuTest() : PauseMenuTest(345, 480) {}
};

TEST_F(PauseMenuTest, SlidesInIn13UpdatesAndOutIn12AtHeight480) {
  Pause();
  int previous = -64;
  for (int update = 1; update <= 13; ++update) {
    driver.Update();
    EXPECT_EQ(game->f_pauseOffset, -64 + 24 * update) << "update " << update;
    // The field darkens by the offset the update started with.
    std::vector<DrawRecord> dark = Rects(0, 0, 0);
    ASSERT_EQ(dark.size(), 1u);
    EXPECT_FLOAT_EQ(dark[0].alpha, std::abs(previous) / 384.0f) << "update " << update;
    EXPECT_EQ(dark[0].x, 0);
    EXPECT_EQ(dark[0].y, 0);
    EXPECT_EQ(dark[0].a, 640);
    EXPECT_EQ(dark[0].b, 480);
    previous = game->f_pauseOffset;
  }
  EXPECT_EQ(game->f_pauseOffset, 248);
  driver.Update();
  EXPECT_EQ(game->f_pauseOffset, 248);  // open: it stays
  EXPECT_NEAR(Darkening(), 0.65f, 0.01f);

  Keys({kKeyEscape});  // closes; the panel starts moving with the next update
  EXPECT_EQ(game->f_pauseDir, -1);
  EXPECT_EQ(game->f_pauseOffset, 248);
  for (int update = 1; update <= 12; ++update) {
    EXPECT_EQ(game->f_paused, 1) << "update " << update;
    driver.Update();
    EXPECT_EQ(game->f_pauseOffset, 248 - 24 * update) << "update " << update;
  }
  EXPECT_EQ(game->f_pauseOffset, -40);
  EXPECT_EQ(game->f_paused, 0);
}

TEST_F(PauseMenuTest, BackFromTheBackgroundTheMenuIsShownOpenAtOnce) {
  game->m_OnSuspend();
  game->m_OnResume();
  driver.Update();
  EXPECT_EQ(game->f_pauseOffset, 240);
  EXPECT_FLOAT_EQ(Darkening(), 240 / 384.0f);
  CheckLayout(kLandscape);
}

TEST_F(PauseMenuTest, DarkeningAlmostVanishesWhileThePanelPassesTheTop) {
  Pause();
  game->f_pauseOffset = 8;
  driver.Update();
  EXPECT_NEAR(Darkening(), 0.02f, 0.001f);
}

TEST_F(PauseMenuTest, ClosingFromAboveTheScreenEndsAtOnce) {
  Pause();
  game->f_pauseDir = -1;
  game->f_pauseOffset = -64;
  driver.Update();
  EXPECT_EQ(game->f_paused, 0);
  EXPECT_EQ(game->f_pauseOffset, -64);
}

TEST_F(PauseMenuTest, LandscapeLayout) {
  Open();
  driver.Update();
  ASSERT_EQ(game->f_landscape, 1);
  CheckLayout(kLandscape);
  // The keyboard highlight sits on the resume button, drawn after it.
  std::vector<DrawRecord> highlight = Find(kImageIcons, kHighlightFrame);
  ASSERT_EQ(highlight.size(), 1u);
  EXPECT_EQ(highlight[0].x, 320);
  EXPECT_EQ(highlight[0].y, 240);
  EXPECT_EQ(highlight[0].a, 2.5f);
  EXPECT_EQ(highlight[0].red, 255);
  EXPECT_EQ(highlight[0].blue, 100);
}

TEST_F(PortraitPauseMenuTest, PortraitLayout) {
  Open();
  driver.Update();
  ASSERT_EQ(game->f_landscape, 0);
  ASSERT_EQ(rt_ZAP_jscrw, 345);
  CheckLayout(kPortrait);
}

TEST_F(PauseMenuTest, ButtonsByPointer) { PressEachButton(kLandscape); }

TEST_F(PortraitPauseMenuTest, ButtonsByPointer) { PressEachButton(kPortrait); }

TEST_F(PauseMenuTest, HeldPointerOnTheSoundButtonTogglesOnce) {
  Open();
  driver.MouseMove(460, 176);
  driver.MouseDown();
  for (int update = 0; update < 5; ++update) driver.Update();
  EXPECT_EQ(SoundMode(), 0);
  EXPECT_EQ(BlipRates().size(), 1u);
  // The icon shows the new mode from the next update.
  EXPECT_EQ(Find(kImageIcons, kSoundOffFrame).size(), 1u);
  driver.MouseUp();
  driver.Update();
  ClickAt(460, 176);
  EXPECT_EQ(SoundMode(), 1);
}

TEST_F(PauseMenuTest, PressBesideAButtonDoesNothing) {
  Open();
  ClickAt(320 + 33, 240);  // just past the resume button's half width of 32
  EXPECT_EQ(game->f_pauseDir, 1);
  EXPECT_TRUE(BlipRates().empty());
}

// One update with the given keys down on a freshly opened menu: only the first key
// action reached in the menu's order happens.
struct KeyCase {
  int choice;
  std::vector<int> keys;
  int choiceAfter;
  int pauseDirAfter;
  int gameOverAfter;
  int soundModeAfter;
  std::vector<float> rates;
};

// The same in both layouts: the highlight goes to the nearest button the way the arrow
// points, and up from resume to quit, the button listed first of two equally near;
// down from resume to the controls gear below it (choice 2), down from sound to the
// sound settings below it (choice 3), which sit right of the gear.
const KeyCase kKeyCases[] = {
    {0, {kKeyRight}, 1, 1, 0, 1, {1.2f}},
    {0, {kKeyLeft}, -1, 1, 0, 1, {0.8f}},
    {0, {kKeyUp}, -1, 1, 0, 1, {0.8f}},
    {0, {kKeyUp, kKeyRight}, -1, 1, 0, 1, {0.8f}},  // up is asked before right
    {0, {kKeyDown}, 2, 1, 0, 1, {1.2f}},
    {0, {kKeySpace}, 0, -1, 0, 1, {1.0f}},
    {0, {kKeySpace, kKeyRight}, 0, -1, 0, 1, {1.0f}},  // fire is asked first
    {0, {kKeyEscape}, 0, -1, 0, 1, {1.0f}},
    {1, {kKeyRight}, 1, 1, 0, 1, {}},
    {1, {kKeyUp}, 1, 1, 0, 1, {}},
    {1, {kKeyLeft}, 0, 1, 0, 1, {0.8f}},
    {1, {kKeyDown}, 3, 1, 0, 1, {1.2f}},
    {1, {kKeySpace}, 1, 1, 0, 0, {1.0f}},
    {1, {kKeyLeft, kKeyEscape}, 0, 1, 0, 1, {0.8f}},  // the move uses the latch up
    {1, {kKeyRight, kKeyEscape}, 1, -1, 0, 1, {1.0f}},  // a step that leads nowhere leaves the latch free
    {-1, {kKeyRight}, 0, 1, 0, 1, {0.8f}},
    {-1, {kKeyDown}, 0, 1, 0, 1, {0.8f}},
    {-1, {kKeyLeft}, -1, 1, 0, 1, {}},
    {-1, {kKeyUp}, -1, 1, 0, 1, {}},
    {-1, {kKeySpace}, -1, -1, 1, 1, {0.5f}},
    {2, {kKeyUp}, 0, 1, 0, 1, {0.8f}},
    {2, {kKeyLeft}, -1, 1, 0, 1, {0.8f}},
    {2, {kKeyRight}, 3, 1, 0, 1, {1.2f}},
    {2, {kKeyDown}, 2, 1, 0, 1, {}},
    {2, {kKeyEscape}, 2, -1, 0, 1, {1.0f}},
    {3, {kKeyUp}, 1, 1, 0, 1, {1.2f}},
    {3, {kKeyLeft}, 2, 1, 0, 1, {1.2f}},
    {3, {kKeyRight}, 3, 1, 0, 1, {}},
    {3, {kKeyDown}, 3, 1, 0, 1, {}},
    {3, {kKeyEscape}, 3, -1, 0, 1, {1.0f}},
};

// Where the portrait layout's nearer side buttons lead elsewhere: between the sound
// button and the note below it lies resume.
const KeyCase kPortraitKeyCases[] = {
    {1, {kKeyDown}, 0, 1, 0, 1, {0.8f}},
    {3, {kKeyUp}, 0, 1, 0, 1, {0.8f}},
};

void PauseMenuTest::CheckKeyCases() {
  std::vector<KeyCase> cases;
  for (const KeyCase& c : kKeyCases) {
    bool replaced = false;
    for (const KeyCase& p : kPortraitKeyCases) {
      replaced = replaced || (game->f_landscape == 0 && p.choice == c.choice && p.keys == c.keys);
    }
    if (!replaced) cases.push_back(c);
  }
  if (game->f_landscape == 0) cases.insert(cases.end(), std::begin(kPortraitKeyCases), std::end(kPortraitKeyCases));
  for (const KeyCase& c : cases) {
    std::string what = "choice " + std::to_string(c.choice) + " keys";
    for (int k : c.keys) what += " " + std::to_string(k);
    Open(c.choice);
    game->f_settings[kSettingSound] = 1;
    game->f_gameOver = 0;
    Keys(c.keys);
    EXPECT_EQ(game->f_pauseChoice, c.choiceAfter) << what;
    EXPECT_EQ(game->f_pauseDir, c.pauseDirAfter) << what;
    EXPECT_EQ(game->f_gameOver, c.gameOverAfter) << what;
    EXPECT_EQ(SoundMode(), c.soundModeAfter) << what;
    EXPECT_EQ(BlipRates(), c.rates) << what;
    game->f_gameOverTime = 0;
    driver.Update();  // keys up: the latch is free again
    game->sfx.clear();
  }
}

TEST_F(PauseMenuTest, KeysMoveTheHighlightAndActOnIt) { CheckKeyCases(); }

TEST_F(PortraitPauseMenuTest, KeysMoveTheHighlightAndActOnIt) { CheckKeyCases(); }

TEST_F(PauseMenuTest, HeldKeyActsOnceAndFireWaitsForAllKeysReleased) {
  Open();
  driver.KeyDown(kKeyRight);
  driver.Update();
  EXPECT_EQ(game->f_pauseChoice, 1);
  driver.Update();
  driver.Update();
  EXPECT_EQ(game->f_pauseChoice, 1);  // held: no second step
  driver.KeyDown(kKeySpace);
  driver.Update();
  EXPECT_EQ(SoundMode(), 1);  // right still held: the latch stays
  driver.KeyUp(kKeyRight);
  driver.Update();
  EXPECT_EQ(SoundMode(), 1);  // fire still held from before
  driver.KeyUp(kKeySpace);
  driver.Update();
  driver.KeyDown(kKeySpace);
  driver.Update();
  EXPECT_EQ(SoundMode(), 0);
  EXPECT_EQ(BlipRates(), (std::vector<float>{1.2f, 1.0f}));
}

struct SoundCase {
  int music;
  int mode;
  int next;
};

TEST_F(PauseMenuTest, SoundModeChange) {
  const SoundCase cases[] = {
      {0, 0, 1},  {0, 1, 0},       {0, 2, 0},  {0, 3, 0},  {0, -1, 0}, {0, INT_MIN, 0}, {1, 0, 1},
      {1, 1, 2},  {1, 2, 3},       {1, 3, 0},  {1, -6, 3}, {1, INT_MAX, 0},
  };
  MusicOn restoresNoMusicAtTheEnd;
  for (const SoundCase& c : cases) {
    rt_ZAP_HasMusic = c.music;
    Open(1);
    game->f_settings[kSettingSound] = c.mode;
    Keys({kKeySpace});
    EXPECT_EQ(SoundMode(), c.next) << "music " << c.music << " mode " << c.mode;
    driver.Update();
  }
}

TEST_F(PauseMenuTest, WithMusicTheSoundButtonCyclesAndShowsTheModeBadge) {
  MusicOn music;
  Open();
  game->f_settings[kSettingSound] = 0;
  const int expectedBadge[] = {8, 9, 10, -1};
  for (int press = 0; press < 4; ++press) {
    ClickAt(460, 176);
    driver.Update();
    EXPECT_EQ(SoundMode(), (press + 1) % 4);
    std::vector<DrawRecord> badges;
    for (int frame = kModeBadgeFrame0 + 1; frame <= kModeBadgeFrame0 + 3; ++frame) {
      for (const DrawRecord& r : Find(kImageIcons, frame)) badges.push_back(r);
    }
    if (expectedBadge[press] < 0) {
      EXPECT_TRUE(badges.empty()) << "press " << press;
      EXPECT_EQ(Find(kImageIcons, kSoundOffFrame).size(), 1u);
    } else {
      ASSERT_EQ(badges.size(), 1u) << "press " << press;
      EXPECT_EQ(badges[0].frame, expectedBadge[press]);
      EXPECT_EQ(badges[0].x, 480);
      EXPECT_EQ(badges[0].y, 176);
      EXPECT_EQ(badges[0].a, 1.5f);
      EXPECT_EQ(badges[0].green, 255);
      EXPECT_EQ(badges[0].red, 180);
    }
  }
}

TEST_F(PauseMenuTest, WithoutMusicNoBadgeIsShown) {
  Open();
  game->f_settings[kSettingSound] = 2;
  driver.Update();
  for (int frame = kModeBadgeFrame0 + 1; frame <= kModeBadgeFrame0 + 3; ++frame) EXPECT_TRUE(Find(kImageIcons, frame).empty()) << frame;
}

TEST_F(PauseMenuTest, QuitEndsTheGameAndTheOverlayTakesOver) {
  Open(-1);
  game->f_score = 120;
  driver.MouseDown();  // held elsewhere: the fire press uses it up as well
  Keys({kKeySpace});
  EXPECT_EQ(game->f_gameOver, 1);
  EXPECT_EQ(game->f_pointerLatch, 1);
  EXPECT_EQ(game->f_gameOverTime, 1);  // the overlay ran in the same update
  driver.MouseUp();
  driver.Update();
  EXPECT_EQ(Rects(0, 0, 0).size(), 1u);  // only the overlay darkens now, not the menu
  for (int update = 0; update < 87; ++update) driver.Update();
  EXPECT_EQ(game->f_mode, kModePlaying);
  driver.Update();  // the 90th update since the quit
  EXPECT_EQ(game->f_mode, kModeBackToMenu);
}

void PauseMenuTest::CheckControlsGear(float x, float y) { CheckScreenButton(kControlsFrame, 2, x, y); }

void PauseMenuTest::CheckScreenButton(int frame, int choice, float x, float y) {
  const bool controls = frame == kControlsFrame;
  auto open = [&] { return controls ? game->f_controlsScreen.open : game->f_settingsScreen.open; };
  for (bool byPointer : {true, false}) {
    SCOPED_TRACE(byPointer ? "pointer" : "fire");
    Open(byPointer ? 0 : choice);
    driver.Update();
    game->sfx.clear();
    const std::vector<DrawRecord> gear = Find(kImageIcons, frame);
    ASSERT_EQ(gear.size(), 1u);
    EXPECT_EQ(gear[0].x, x);
    EXPECT_EQ(gear[0].y, y);
    EXPECT_EQ(gear[0].a, 2);
    if (byPointer) {
      ClickAt(x, y);
    } else {
      Keys({kKeySpace});
    }
    EXPECT_TRUE(open());
    EXPECT_EQ(BlipRates(), std::vector<float>{1.0f});
    EXPECT_EQ(game->f_paused, 1);
    EXPECT_EQ(game->f_pauseDir, 1);  // the menu does not start to close

    // Back from the screen (its Esc) to the menu, still paused.
    driver.Update();
    driver.KeyDown(kKeyEscape);
    driver.Update();
    driver.KeyUp(kKeyEscape);
    EXPECT_FALSE(open());
    driver.Update();
    EXPECT_EQ(game->f_paused, 1);
    EXPECT_EQ(game->f_pauseDir, 1);  // the same Esc did not close the menu too
    EXPECT_EQ(Find(kImageIcons, frame).size(), 1u);
    game->sfx.clear();
  }
}

// The controls gear sits below the resume button as far as the side buttons sit above
// it, on the bottom strip; pressed or fired on, it opens the controls screen over the
// still-paused game, and going back from there finds the menu as it was.
TEST_F(PauseMenuTest, ControlsGearBelowResumeOpensTheControlsScreen) { CheckControlsGear(320, 304); }

TEST_F(PortraitPauseMenuTest, ControlsGearBelowResumeOpensTheControlsScreen) { CheckControlsGear(172.5f, 336); }

// The sound settings sit below the sound button, as far below the centre line as it
// sits above.
TEST_F(PauseMenuTest, NoteBelowSoundOpensTheSettingsScreen) { CheckScreenButton(kSettingsFrame, 3, 460, 304); }

TEST_F(PortraitPauseMenuTest, NoteBelowSoundOpensTheSettingsScreen) { CheckScreenButton(kSettingsFrame, 3, 268, 336); }

}  // namespace

namespace {

// "Paused" names the panel, on one line between the panel's top and the resume button.
void ExpectPausedTitle(const std::vector<DrawRecord>& glyphs, const std::string& text, float panelTop, float resumeTop) {
  ASSERT_FALSE(glyphs.empty());
  for (const DrawRecord& g : glyphs) {
    EXPECT_EQ(g.y, glyphs[0].y);
    EXPECT_GT(g.y, panelTop);
    EXPECT_LT(g.y, resumeTop);
  }
  EXPECT_EQ(text, "Paused");
}

TEST_F(PauseMenuTest, ThePanelSaysPaused) {
  Open();
  driver.Update();
  const std::vector<DrawRecord> glyphs = Find(game->f_fontSlot);
  ASSERT_FALSE(glyphs.empty());
  const float y0 = static_cast<float>(game->f_pauseOffset);
  ExpectPausedTitle(glyphs, TextAt(glyphs[0].y), y0 - 52, y0 - 32);
}

TEST_F(PortraitPauseMenuTest, ThePanelSaysPaused) {
  Open();
  driver.Update();
  const std::vector<DrawRecord> glyphs = Find(game->f_fontSlot);
  ASSERT_FALSE(glyphs.empty());
  const float y0 = static_cast<float>(game->f_pauseOffset);
  ExpectPausedTitle(glyphs, TextAt(glyphs[0].y), y0 - 80, y0 - 32);
}

}  // namespace
