// The credits box over the title menu: what it shows, and how a pointer press or the
// back key closes it without also acting on the menu below.
#include "devices/input.h"
#include "menu_fixture.h"

namespace {

class CreditsTest : public MenuTest {
 protected:
  void Open() {
    Click(kLandscape.creditsX, kLandscape.creditsY);
    ASSERT_EQ(game()->f_creditsOpen, 1);
    Forget();
  }
};

TEST_F(CreditsTest, ShowsSixCentredLinesInAFramedBox) {
  struct Case {
    int width, height;
    float w, h;  // logical screen
  };
  for (const Case& c : {Case{640, 480, 640, 480}, Case{360, 640, 270, 480}}) {
    Start(c.width, c.height);
    game()->f_creditsOpen = 1;
    driver->Frame();
    const char* lines[] = {"A Game By", "Quonfrey", "zorblat.net", "Created using", "Corvid", "zorblat.net/corvid"};
    const float offsets[] = {0, 20, 40, 80, 100, 120};  // a blank line after each address
    ASSERT_EQ(game()->texts.size(), 6u) << c.width;     // the lists are hidden
    for (int i = 0; i < 6; ++i) {
      const MenuGame::TextCall& t = game()->texts[i];
      EXPECT_EQ(t.text, lines[i]);
      EXPECT_FLOAT_EQ(t.x, c.w / 2) << lines[i];
      EXPECT_FLOAT_EQ(t.y, 0.24f * c.h + offsets[i]) << lines[i];
      EXPECT_EQ(t.alignX, 1) << lines[i];
      EXPECT_EQ(t.alignY, 0) << lines[i];
      // Every line fits inside the box's inner rectangle: glyph centres 10.5 apart.
      const float half = 0.5f * 10.5f * static_cast<float>(t.text.size());
      EXPECT_LT(half, 0.38f * c.w) << lines[i] << " at " << c.width << "x" << c.height;
    }

    // Two rectangles after the menu's panel: the orange frame, then the dark inside.
    std::vector<int> rects;
    for (int k = 0; k + kRecordFloats - 1 < game()->f_drawCount; k += kRecordFloats) {
      if (game()->f_drawList[k + kRecordKind] == kKindRect) rects.push_back(k);
    }
    ASSERT_EQ(rects.size(), 3u);
    const float frame[] = {0.1f * c.w, 0.2f * c.h, 0.8f * c.w, 0.6f * c.h, 255, 125, 0};
    const float inside[] = {0.12f * c.w, 0.22f * c.h, 0.76f * c.w, 0.56f * c.h, 100, 0, 0};
    const int fields[] = {kRecordX, kRecordY, kRecordA, kRecordB, kRecordRed, kRecordGreen, kRecordBlue};
    for (int f = 0; f < 7; ++f) {
      EXPECT_FLOAT_EQ(Field(rects[1], fields[f]), frame[f]) << "frame field " << fields[f];
      EXPECT_FLOAT_EQ(Field(rects[2], fields[f]), inside[f]) << "inside field " << fields[f];
    }
    EXPECT_FLOAT_EQ(Field(rects[1], kRecordAlpha), 0.8f);
    EXPECT_FLOAT_EQ(Field(rects[2], kRecordAlpha), 0.8f);
    // The text is white at one and a half times the font's size.
    const int glyph = FindImage(kImageFont, 'Q' - 32);
    ASSERT_GE(glyph, 0);
    EXPECT_FLOAT_EQ(Field(glyph, kRecordA), 1.5f);
    EXPECT_EQ(Field(glyph, kRecordRed), 255);
    EXPECT_EQ(Field(glyph, kRecordBlue), 255);
  }
}

TEST_F(CreditsTest, OpeningPressDoesNotCloseIt) {
  Press(kLandscape.creditsX, kLandscape.creditsY);
  EXPECT_EQ(game()->f_creditsOpen, 1);
  EXPECT_TRUE(Wrote("A Game By"));  // drawn in the same update
  driver->Frame();                  // still held
  Release();
  EXPECT_EQ(game()->f_creditsOpen, 1);
  ASSERT_EQ(game()->sounds.size(), 1u);
}

TEST_F(CreditsTest, AnyPressClosesItWithoutActingOnTheMenu) {
  // Inside the box, outside it, and on the buttons it covers.
  const float spots[][2] = {{320, 240},
                            {20, 20},
                            {kLandscape.playX, kLandscape.playY},
                            {kLandscape.iCadeX, kLandscape.iCadeY},
                            {kLandscape.creditsX, kLandscape.creditsY}};
  for (const auto& spot : spots) {
    Open();
    Press(spot[0], spot[1]);
    EXPECT_EQ(game()->f_creditsOpen, 0) << spot[0] << "," << spot[1];
    EXPECT_EQ(game()->f_mode, kModeMenu) << spot[0] << "," << spot[1];
    EXPECT_EQ(rt_ZAP_iCadeControls, 0) << spot[0] << "," << spot[1];
    ASSERT_EQ(game()->sounds.size(), 1u) << spot[0] << "," << spot[1];
    EXPECT_EQ(game()->sounds[0].id, kSoundConfirm);
    EXPECT_EQ(game()->sounds[0].volume, 1);
    // The same press, held, does not reopen it or act on the menu now it is shut.
    driver->Frame();
    EXPECT_EQ(game()->f_creditsOpen, 0) << spot[0] << "," << spot[1];
    EXPECT_EQ(game()->f_mode, kModeMenu) << spot[0] << "," << spot[1];
    EXPECT_EQ(game()->sounds.size(), 1u) << spot[0] << "," << spot[1];
    Release();
  }
}

TEST_F(CreditsTest, SoundSwitchPressLeavesItOpen) {
  Open();
  Click(kLandscape.soundX, kLandscape.soundY);
  EXPECT_EQ(game()->f_settings[kSettingSound], 0);
  EXPECT_EQ(game()->f_creditsOpen, 1);
  // The next press elsewhere closes it.
  Click(320, 240);
  EXPECT_EQ(game()->f_creditsOpen, 0);
  EXPECT_EQ(game()->f_settings[kSettingSound], 0);
}

TEST_F(CreditsTest, BackKeyClosesItAndTheMenuShowsAgainAtOnce) {
  Open();
  driver->KeyDown(kKeyEscape);
  driver->Frame();
  EXPECT_EQ(game()->f_creditsOpen, 0);
  EXPECT_EQ(game()->f_mode, kModeMenu);
  EXPECT_FALSE(Wrote("A Game By"));
  EXPECT_TRUE(Wrote("Top 10"));
  EXPECT_TRUE(game()->sounds.empty());
  // A click while the key is still held is used up too, then the menu works again.
  Press(kLandscape.playX, kLandscape.playY);
  EXPECT_EQ(game()->f_mode, kModeMenu);
  Release();
  driver->KeyUp(kKeyEscape);
  driver->Frame();
  Press(kLandscape.playX, kLandscape.playY);
  EXPECT_EQ(game()->f_mode, kModeStarting);
}

TEST_F(CreditsTest, BackKeyWithTheBoxShutDoesNothing) {
  driver->KeyDown(kKeyEscape);
  driver->Frame();
  driver->KeyUp(kKeyEscape);
  driver->Frame();
  EXPECT_EQ(game()->f_mode, kModeMenu);
  EXPECT_EQ(game()->f_creditsOpen, 0);
  EXPECT_TRUE(game()->sounds.empty());
}

}  // namespace
