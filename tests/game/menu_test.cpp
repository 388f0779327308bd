// The title menu: its layout and slide-in, the score lists sized to the screen, each
// button by pointer in landscape and portrait, the action keys that start a game, and
// what an open box leaves working.
#include <algorithm>
#include <cstdio>

#include "devices/input.h"
#include "game/readable_text.h"
#include "menu_fixture.h"

namespace {

struct Placed {
  int slot, frame;
  float x, y, size;
};

TEST_F(MenuTest, LayoutBeforeAndAfterTheSlideIn) {
  struct Case {
    const char* what;
    int width, height;
    int updates;  // menu updates after loading
    std::vector<Placed> images;
    float panelX;
  };
  const Case cases[] = {
      // The first menu update is one step in: s = -31.
      // The sky stops where its bottom edge meets the window's (384 = half its 768).
      {"landscape, first update",
       640,
       480,
       1,
       {{kImageBackdrop, 0, 320, 480 - 384, 3},
        {kImageBackdrop, 2, -364, 240, 2},
        {kImageBackdrop, 1, 320, 984, 3},
        {kImageTitleLogo, 0, 256, -276, 1},
        {kImageIcons, 4, -92, 240, 2},
        {kImageButtons, 1, 256, 708, 1.5f},
        {kImageButtons, 15, 256, 708, 1.5f},
        {kImageICade, 0, 602, -86, 1},
        {kImageMakerLogo, 0, 612.5f, 452.5f + 124, 43.0f / 256}},
       624},
      {"landscape, settled",
       640,
       480,
       32,
       {{kImageBackdrop, 0, 320, 240, 3},
        {kImageBackdrop, 2, 256, 240, 2},
        {kImageBackdrop, 1, 320, 240, 3},
        {kImageTitleLogo, 0, 256, 96, 1},
        {kImageIcons, 4, 32, 240, 2},
        {kImageButtons, 1, 256, 336, 1.5f},
        {kImageButtons, 15, 256, 336, 1.5f},
        {kImageICade, 0, 602, 38, 1},
        // The maker's logo: a 43-pixel badge in the corner below the last list row (425).
        {kImageMakerLogo, 0, 612.5f, 452.5f, 43.0f / 256}},
       500},
      {"portrait, settled",
       360,
       640,
       32,
       // A column 130 wide left of the panel: switch and settings note on top, logo
       // shrunk to the column (118 of 256), the controls lines, play button, with equal
       // gaps down to the board's entries above the player's tank; the ground narrows to
       // the window (3 * 270 / 640) so that both tanks show.
       {{kImageBackdrop, 0, 135, 240, 3},
        {kImageBackdrop, 2, 108, 240, 2},
        {kImageBackdrop, 1, 135, 480 - 80 * 1.265625f, 1.265625f},
        {kImageTitleLogo, 0, 65, 123.59766f, 118.0f / 256},
        {kImageIcons, 4, 38, 38, 2},
        {kImageButtons, 1, 65, 325.57867f, 1.5f},
        {kImageButtons, 15, 65, 325.57867f, 1.5f},
        {kImageICade, 0, 232, 38, 1},
        {kImageMakerLogo, 0, 242.5f, 452.5f, 43.0f / 256}},
       130},
  };
  for (const Case& c : cases) {
    Load(c.width, c.height);
    for (int u = 0; u < c.updates; ++u) driver->Frame();
    for (const Placed& p : c.images) {
      const int k = FindImage(p.slot, p.frame);
      ASSERT_GE(k, 0) << c.what << ": no record of slot " << p.slot << " frame " << p.frame;
      EXPECT_FLOAT_EQ(Field(k, kRecordX), p.x) << c.what << " slot " << p.slot << " frame " << p.frame;
      EXPECT_FLOAT_EQ(Field(k, kRecordY), p.y) << c.what << " slot " << p.slot << " frame " << p.frame;
      EXPECT_FLOAT_EQ(Field(k, kRecordA), p.size) << c.what << " slot " << p.slot << " frame " << p.frame;
    }

    // The panel: a translucent black rectangle down the whole right side.
    const int panel = FindImage(kKindRect, 0);
    ASSERT_GE(panel, 0) << c.what;
    EXPECT_FLOAT_EQ(Field(panel, kRecordX), c.panelX) << c.what;
    EXPECT_FLOAT_EQ(Field(panel, kRecordY), 0) << c.what;
    EXPECT_FLOAT_EQ(Field(panel, kRecordA), 140) << c.what;
    EXPECT_FLOAT_EQ(Field(panel, kRecordB), 480) << c.what;
    EXPECT_FLOAT_EQ(Field(panel, kRecordAlpha), kScorePanelAlpha) << c.what;
    EXPECT_EQ(game()->f_clsBlue, 80) << c.what;
  }
}

TEST_F(MenuTest, SlidesInOneStepPerUpdateForThirtyTwoUpdates) {
  Load(640, 480);
  EXPECT_EQ(game()->f_menuSlide, -32);  // loading does not move it
  for (int u = 1; u <= 40; ++u) {
    driver->Frame();
    const int s = u < 32 ? u - 32 : 0;
    ASSERT_EQ(game()->f_menuSlide, s) << "update " << u;
    // Layers move at their own speeds: the front backdrop 16 per step, the logo 12,
    // the iCade switch 4.
    // (The sky stops where its bottom edge would bare the window's.)
    EXPECT_FLOAT_EQ(Field(FindImage(kImageBackdrop, 0), kRecordY), std::max(96.0f, 240 + 16.0f * s)) << "update " << u;
    EXPECT_FLOAT_EQ(Field(FindImage(kImageTitleLogo, 0), kRecordY), 96 + 12.0f * s) << "update " << u;
    EXPECT_FLOAT_EQ(Field(FindImage(kImageICade, 0), kRecordY), 38 + 4.0f * s) << "update " << u;
  }
}

// The text of one list as a player reads it: heading, then each score right-aligned
// in eleven characters on its own line; an empty best row (0) reads "-".
std::string ListText(const std::string& heading, const int* scores, int rows, bool best) {
  std::string text = heading;
  for (int r = 0; r < rows; ++r) {
    char row[32];
    if (best && scores[r] == 0) {
      std::snprintf(row, sizeof row, "\\n%11s", "-");
    } else {
      std::snprintf(row, sizeof row, "\\n%11d", scores[r]);
    }
    text += row;
  }
  return text;
}

TEST_F(MenuTest, ScoreListsFitTheScreen) {
  struct Case {
    int width, height;
    int rows;
    const char *best, *recent;
    float listX, recentX, recentY;  // logical pixels
  };
  const Case cases[] = {
      {640, 480, 10, "Top 10", "Last 10", 520, 520, 260},
      // Too short for ten rows stacked but wide: the lists side by side, all ten rows.
      {1280, 720, 10, "Top 10", "Last 10", 380, 520, 72},  // 640 x 360
      {640, 300, 8, "Top 8", "Last 8", 380, 520, 72},
      {2560, 1080, 6, "Top 6", "Last 6", 380, 520, 72},         // 21:9, 640 x 270
      {640, 190, 1, "Highscore", "Last", 520, 520, 115},     // less than one line of room
      {640, 100, 1, "Highscore", "Last", 520, 520, 70},      // no room at all
      {360, 640, 10, "Top 10", "Last 10", 150, 150, 260},    // portrait 270 x 480
      {1280, 1280, 10, "Top 10", "Last 10", 360, 360, 260},  // level-4 assets, 480 x 480
  };
  const int best[10] = {987654321, 5000, 4000, 3000, 2000, 1000, 500, 40, 3, 0};
  const int recent[10] = {7, 987654321, 0, 1000, 20, 30, 40, 50, 60, 70};
  for (const Case& c : cases) {
    std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    Start(c.width, c.height);
    for (int r = 0; r < 10; ++r) {
      game()->f_scores[BestAt(2) + r] = best[r];
      game()->f_scores[RecentAt(2) + r] = recent[r];
      game()->f_scores[BestAt(1) + r] = game()->f_scores[RecentAt(1) + r] = 111;  // not shown
    }
    driver->Frame();
    EXPECT_EQ(game()->f_rowHeight, 15) << what;
    EXPECT_EQ(game()->f_rows, c.rows) << what;
    ASSERT_GE(game()->texts.size(), 2u) << what;  // the lists, then the controls line
    const MenuGame::TextCall& b = game()->texts[0];
    const MenuGame::TextCall& l = game()->texts[1];
    EXPECT_EQ(b.text, ListText(c.best, best, c.rows, true)) << what;
    EXPECT_EQ(l.text, ListText(c.recent, recent, c.rows, false)) << what;
    EXPECT_FLOAT_EQ(b.x, c.listX) << what;
    EXPECT_FLOAT_EQ(b.y, 72) << what;  // below the iCade switch
    EXPECT_FLOAT_EQ(l.x, c.recentX) << what;
    EXPECT_FLOAT_EQ(l.y, c.recentY) << what;
    EXPECT_EQ(b.alignX, 0) << what;
    EXPECT_EQ(b.alignY, 0) << what;
  }
}

TEST_F(MenuTest, ListsAreTintedAndEnlarged) {
  driver->Frame();
  // The first glyph of each heading: "T" of "Top 10" and "L" of "Last 10".
  const int top = FindImage(kImageFont, 'T' - 32);
  const int last = FindImage(kImageFont, 'L' - 32);
  ASSERT_GE(top, 0);
  ASSERT_GE(last, 0);
  EXPECT_FLOAT_EQ(Field(top, kRecordA), 1.5f);
  EXPECT_EQ(Field(top, kRecordRed), 255);
  EXPECT_EQ(Field(top, kRecordGreen), 200);
  EXPECT_EQ(Field(top, kRecordBlue), 100);
  EXPECT_EQ(Field(last, kRecordRed), 200);
  EXPECT_EQ(Field(last, kRecordGreen), 255);
  EXPECT_EQ(Field(last, kRecordBlue), 100);
}

// What one press on a button did.
struct ButtonCase {
  const char* what;
  float MenuLayout::*x;
  float MenuLayout::*y;
  int mode, sound, iCade, creditsOpen;
  int sfx;  // the one sound played; 0 for none
  float volume;
};

const ButtonCase kButtons[] = {
    {"sound switch", &MenuLayout::soundX, &MenuLayout::soundY, kModeMenu, 0, 0, 0, kSoundBlip, 0.5f},
    {"play", &MenuLayout::playX, &MenuLayout::playY, kModeStarting, 1, 0, 0, kSoundBlip, 0.5f},
    {"iCade switch", &MenuLayout::iCadeX, &MenuLayout::iCadeY, kModeMenu, 1, 1, 0, kSoundConfirm, 1},
    {"credits", &MenuLayout::creditsX, &MenuLayout::creditsY, kModeMenu, 1, 0, 1, kSoundConfirm, 1},
};

TEST_F(MenuTest, EachButtonActsOncePerPressInBothOrientations) {
  struct Screen {
    const char* what;
    int width, height;
    MenuLayout layout;
  };
  for (const Screen& screen : {Screen{"landscape", 640, 480, kLandscape}, Screen{"portrait", 360, 640, kPortrait}}) {
    for (const ButtonCase& c : kButtons) {
      std::string what = std::string(screen.what) + " " + c.what;
      Start(screen.width, screen.height);
      Press(screen.layout.*c.x, screen.layout.*c.y);
      EXPECT_EQ(game()->f_mode, c.mode) << what;
      EXPECT_EQ(game()->f_settings[kSettingSound], c.sound) << what;
      EXPECT_EQ(rt_ZAP_iCadeControls, c.iCade) << what;
      EXPECT_EQ(game()->f_creditsOpen, c.creditsOpen) << what;
      EXPECT_EQ(game()->f_pointerLatch, 1) << what;
      ASSERT_EQ(game()->sounds.size(), 1u) << what;
      EXPECT_EQ(game()->sounds[0].id, c.sfx) << what;
      EXPECT_EQ(game()->sounds[0].rate, 1) << what;
      EXPECT_EQ(game()->sounds[0].volume, c.volume) << what;
      EXPECT_EQ(game()->sounds[0].pan, 0) << what;

      // Held down, the button is still hit but the press is used up.
      if (c.mode != kModeMenu) continue;  // a started game leaves the menu
      driver->Frame();
      EXPECT_EQ(game()->f_settings[kSettingSound], c.sound) << what << " held";
      EXPECT_EQ(rt_ZAP_iCadeControls, c.iCade) << what << " held";
      EXPECT_EQ(game()->f_creditsOpen, c.creditsOpen) << what << " held";
      EXPECT_EQ(game()->sounds.size(), 1u) << what << " held";
    }
  }
  rt_ZAP_iCadeControls = 0;
}

// A click whose press and release both fall between two updates (a quick hand, a slow
// frame, an automation tool) works a button once, as a press held across the update does.
TEST_F(MenuTest, AnInstantClickWorksEachButtonOnce) {
  for (const ButtonCase& c : kButtons) {
    Start(640, 480);
    driver->MouseMove(static_cast<int>((kLandscape.*c.x) * game()->f_scaleX),
                      static_cast<int>((kLandscape.*c.y) * game()->f_scaleY));
    driver->MouseDown();
    driver->MouseUp();
    driver->Frame();
    EXPECT_EQ(game()->f_mode, c.mode) << c.what;
    EXPECT_EQ(game()->f_settings[kSettingSound], c.sound) << c.what;
    EXPECT_EQ(rt_ZAP_iCadeControls, c.iCade) << c.what;
    EXPECT_EQ(game()->f_creditsOpen, c.creditsOpen) << c.what;
    ASSERT_EQ(game()->sounds.size(), 1u) << c.what;
    EXPECT_EQ(game()->sounds[0].id, c.sfx) << c.what;
    if (c.mode != kModeMenu) continue;
    // Spent: the next updates, the button up, do nothing more.
    driver->Frame();
    driver->Frame();
    EXPECT_EQ(game()->f_settings[kSettingSound], c.sound) << c.what;
    EXPECT_EQ(rt_ZAP_iCadeControls, c.iCade) << c.what;
    EXPECT_EQ(game()->sounds.size(), 1u) << c.what;
    EXPECT_EQ(game()->f_pointerLatch, 0) << c.what;
  }
  rt_ZAP_iCadeControls = 0;
}

TEST_F(MenuTest, PressesBesideTheButtonsDoNothing) {
  // Just outside each button's edge (their half sizes: sound 32, play 48, iCade 32,
  // credits 21.5), and on the logo, which is no button.
  const float spots[][2] = {{32, 240 + 32}, {256 + 48, 336}, {602 - 32, 38}, {612.5f, 452.5f - 21.5f}, {256, 96}};
  for (const auto& spot : spots) {
    Click(spot[0], spot[1]);
    EXPECT_EQ(game()->f_mode, kModeMenu) << spot[0] << "," << spot[1];
    EXPECT_EQ(game()->f_settings[kSettingSound], 1) << spot[0] << "," << spot[1];
    EXPECT_EQ(rt_ZAP_iCadeControls, 0) << spot[0] << "," << spot[1];
    EXPECT_EQ(game()->f_creditsOpen, 0) << spot[0] << "," << spot[1];
    EXPECT_TRUE(game()->sounds.empty()) << spot[0] << "," << spot[1];
  }
  // Just inside the sound switch does act.
  Click(32 + 31, 240 + 31);
  EXPECT_EQ(game()->f_settings[kSettingSound], 0);
}

TEST_F(MenuTest, SoundSwitchFlipsOnAndOffAndTurnsOtherSettingsOff) {
  struct Case {
    int before, after, frameBefore, frameAfter;
  };
  // Any setting but 0 shows sound on.
  const int on = kSoundOnFrame, off = kSoundOffFrame;
  const Case cases[] = {{1, 0, on, off}, {0, 1, off, on}, {2, 0, on, off}, {3, 0, on, off}};
  for (const Case& c : cases) {
    game()->f_settings[kSettingSound] = c.before;
    driver->Frame();
    EXPECT_GE(FindImage(kImageIcons, c.frameBefore), 0) << c.before;
    Click(kLandscape.soundX, kLandscape.soundY);
    EXPECT_EQ(game()->f_settings[kSettingSound], c.after) << c.before;
    EXPECT_GE(FindImage(kImageIcons, c.frameAfter), 0) << c.before;
  }
}

TEST_F(MenuTest, ICadeSwitchTogglesTheModeAndShowsIt) {
  Click(kLandscape.iCadeX, kLandscape.iCadeY);
  EXPECT_EQ(rt_ZAP_iCadeControls, 1);
  EXPECT_GE(FindImage(kImageICade, 1), 0);  // frame 1: on
  Click(kLandscape.iCadeX, kLandscape.iCadeY);
  EXPECT_EQ(rt_ZAP_iCadeControls, 0);
  EXPECT_GE(FindImage(kImageICade, 0), 0);
  ASSERT_EQ(game()->sounds.size(), 2u);
  EXPECT_EQ(game()->sounds[1].id, kSoundConfirm);
}

TEST_F(MenuTest, ActionKeysStartAGameOncePerPress) {
  // Two inputs or more behind each of the logical keys 10 to 13: letters, space, enter,
  // control, shift and joystick buttons 0 to 3.
  const int codes[] = {'Z',
                       'J',
                       32,
                       13,
                       kKeyCodeJoy0,
                       'X',
                       'K',
                       17,
                       kKeyCodeJoy0 + 1,
                       'C',
                       'L',
                       16,
                       kKeyCodeJoy0 + 2,
                       'V',
                       'I',
                       kKeyCodeJoy0 + 3};
  for (int code : codes) {
    game()->f_mode = kModeMenu;
    Forget();
    driver->KeyDown(code);
    driver->Frame();
    EXPECT_EQ(game()->f_mode, kModeStarting) << "key " << code;
    EXPECT_EQ(game()->f_keyLatch, 1) << "key " << code;
    EXPECT_EQ(game()->f_pointerLatch, 1) << "key " << code;
    ASSERT_EQ(game()->sounds.size(), 1u) << "key " << code;
    EXPECT_EQ(game()->sounds[0].id, kSoundBlip) << "key " << code;

    // Still held when the menu comes back: nothing until it is let go.
    game()->f_mode = kModeMenu;
    driver->Frame();
    EXPECT_EQ(game()->f_mode, kModeMenu) << "key " << code << " held";
    driver->KeyUp(code);
    driver->Frame();
    EXPECT_EQ(game()->f_keyLatch, 0) << "key " << code;
  }
}

TEST_F(MenuTest, OtherKeysDoNotStartAGame) {
  // Movement keys and the back key.
  const int codes[] = {38, 40, 37, 39, 'W', 'A', 'S', 'D', 27, 8, kKeyCodeJoy0 + 7};
  for (int code : codes) {
    driver->KeyDown(code);
    driver->Frame();
    EXPECT_EQ(game()->f_mode, kModeMenu) << "key " << code;
    driver->KeyUp(code);
    driver->Frame();
  }
  EXPECT_TRUE(game()->sounds.empty());
}

TEST_F(MenuTest, ICadeCabinetButtonStartsAGame) {
  game()->m_iCade(1);
  driver->Char('h');  // the cabinet's first button, pressed
  driver->Frame();    // decoded at the end of this update
  driver->Frame();
  EXPECT_EQ(game()->f_mode, kModeStarting);
  game()->m_iCade(0);
}

TEST_F(MenuTest, OpenBoxHidesTheListsAndDisablesAllButTheSoundSwitch) {
  Click(kLandscape.creditsX, kLandscape.creditsY);
  ASSERT_EQ(game()->f_creditsOpen, 1);
  Forget();
  driver->Frame();
  EXPECT_FALSE(Wrote("Top "));
  EXPECT_FALSE(Wrote("Last "));
  EXPECT_TRUE(Wrote("A Game By"));

  // Keys do nothing while the box is open.
  driver->KeyDown(kKeySpace);
  driver->Frame();
  EXPECT_EQ(game()->f_mode, kModeMenu);
  driver->KeyUp(kKeySpace);
  driver->Frame();

  // The sound switch still works and the box stays open.
  Forget();
  Click(kLandscape.soundX, kLandscape.soundY);
  EXPECT_EQ(game()->f_settings[kSettingSound], 0);
  EXPECT_EQ(game()->f_creditsOpen, 1);
  ASSERT_EQ(game()->sounds.size(), 1u);
  EXPECT_EQ(game()->sounds[0].id, kSoundBlip);

  // The badges box, were it ever opened, holds the menu back the same way.
  game()->f_creditsOpen = 0;
  game()->f_badgesOpen = 1;
  Forget();
  Click(kLandscape.playX, kLandscape.playY);
  Click(kLandscape.iCadeX, kLandscape.iCadeY);
  Click(kLandscape.creditsX, kLandscape.creditsY);
  EXPECT_EQ(game()->f_mode, kModeMenu);
  EXPECT_EQ(rt_ZAP_iCadeControls, 0);
  EXPECT_EQ(game()->f_creditsOpen, 0);
  EXPECT_TRUE(game()->sounds.empty());
  EXPECT_FALSE(Wrote("Top "));
}

}  // namespace
