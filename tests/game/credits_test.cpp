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

// Six centred lines and the close hint in a framed box that is as tall as they are
// (no half-empty box), centred on the screen, in landscape and in portrait.
TEST_F(CreditsTest, ShowsSixCentredLinesAndTheCloseHintInABoxThatFitsThem) {
  struct Case {
    int width, height;
    float w, h;  // logical screen
  };
  for (const Case& c : {Case{640, 480, 640, 480}, Case{360, 640, 270, 480}}) {
    Start(c.width, c.height);
    game()->f_creditsOpen = 1;
    driver->Frame();
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const char* lines[] = {"A Game By", "Quonfrey", "zorblat.net", "Created using", "Corvid", "zorblat.net/corvid",
                           "Tap or Esc: close"};
    const float offsets[] = {0, 20, 40, 80, 100, 120, 160};  // a blank line after each address
    ASSERT_EQ(game()->texts.size(), 7u);                      // the lists are hidden
    const float top = game()->texts[0].y;
    for (int i = 0; i < 7; ++i) {
      const MenuGame::TextCall& t = game()->texts[i];
      EXPECT_EQ(t.text, lines[i]);
      EXPECT_FLOAT_EQ(t.x, c.w / 2) << lines[i];
      EXPECT_FLOAT_EQ(t.y, top + offsets[i]) << lines[i];
      EXPECT_EQ(t.alignX, 1) << lines[i];
      EXPECT_EQ(t.alignY, 0) << lines[i];
      // Every line fits inside the box's inner rectangle: glyph centres 10.5 apart.
      const float half = 0.5f * 10.5f * static_cast<float>(t.text.size());
      EXPECT_LT(half, 0.38f * c.w) << lines[i];
    }

    // Two rectangles after the menu's panel: the orange frame, then the dark inside.
    std::vector<int> rects;
    for (int k = 0; k + kRecordFloats - 1 < game()->f_drawCount; k += kRecordFloats) {
      if (game()->f_drawList[k + kRecordKind] == kKindRect) rects.push_back(k);
    }
    ASSERT_EQ(rects.size(), 3u);
    const int frame = rects[1], inside = rects[2];
    EXPECT_EQ(Field(frame, kRecordRed), 255);
    EXPECT_EQ(Field(frame, kRecordGreen), 125);
    EXPECT_EQ(Field(inside, kRecordRed), 100);
    EXPECT_FLOAT_EQ(Field(frame, kRecordAlpha), 0.8f);
    EXPECT_FLOAT_EQ(Field(inside, kRecordAlpha), 0.8f);
    // The frame is round the inside, both centred across and down the screen.
    EXPECT_LT(Field(frame, kRecordX), Field(inside, kRecordX));
    EXPECT_LT(Field(frame, kRecordY), Field(inside, kRecordY));
    EXPECT_FLOAT_EQ(Field(frame, kRecordX) + Field(frame, kRecordA) / 2, c.w / 2);
    EXPECT_FLOAT_EQ(Field(inside, kRecordY) + Field(inside, kRecordB) / 2, c.h / 2);
    // The text fills the inside but for a small margin above and below.
    const float lineHeight = static_cast<float>(game()->f_imageInfo[ZapInfo(game()->f_fontSlot, kInfoHeight)]) * 1.5f;
    const float textBottom = top + offsets[6] + lineHeight;
    EXPECT_GT(top, Field(inside, kRecordY));
    EXPECT_LT(textBottom, Field(inside, kRecordY) + Field(inside, kRecordB));
    EXPECT_LE(Field(inside, kRecordB) - (textBottom - top), 24.5f);
    // The lines are white at one and a half times the font's size.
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
