// The title menu: one update records the whole screen (backdrop layers and logo that
// slide in, the score panel with the best and recent lists, the sound switch, the line
// naming the controls, the play button, the iCade switch and the maker's logo that
// opens the credits box) and acts on its buttons and the action keys. Where each part
// goes comes from the title layout, for any window shape. Relies on the draw helpers,
// m_Button, m_PlayKey, m_iCade and m_PlaySFX; the logical screen size comes from the
// last render.
#include <algorithm>

#include "game/app.h"
#include "game/constants.h"
#include "game/controls_screen.h"
#include "game/settings_screen.h"
#include "game/globals.h"
#include "game/menu_layout.h"
#include "game/ranking.h"
#include "game/readable_text.h"
#include "game/title_layout.h"
#include "game/world_board.h"

namespace {

// Frames of the menu's images.
constexpr int kPlayFrame = 1, kPlayHighlightFrame = 15;  // kImageButtons

// Any of these logical keys starts a game; asked in this order.
constexpr int kActionKeys[] = {kPlayKeyFire,     kPlayKeyAction2,  kPlayKeyAction3,  kPlayKeyAction4,
                               kPlayKeyCabinetU, kPlayKeyCabinetI, kPlayKeyCabinetO, kPlayKeyCabinetL};


// Frames of the backdrop image's three layers.
constexpr int kSkyFrame = 0, kMiddleFrame = 2, kGroundFrame = 1;
constexpr float kPlayHighlightAlpha = 0.75f;

// One list: its heading, then one row per score from `first` on, each after a line
// break. A best list's 0 is an empty row (a score must beat an entry to be filed, so no
// game leaves a 0 there): it shows "-". The row `marked` (0-based; -1 none) starts
// with ">" so the new entry shows by shape as well as by its highlight.
String ScoreList(rt_ZAP_MyApp* game, const String& heading, int first, bool best, int marked) {
  String text = heading;
  for (int r = 0; r < game->f_rows; ++r) {
    const int score = game->f_scores[first + r];
    String row = best && score == 0 ? game->m_rstr(0, kTitleListChars, String(" ")).Slice(0, kTitleListChars - 1) + String("-")
                                    : game->m_rstr(score, kTitleListChars, String(" "));
    if (r == marked) row = String(">") + row.Slice(1);
    text = text + String("\\n") + row;
  }
  return text;
}

// The sound switch flips between on (1) and off (0); the other stored values (2 and
// 3, set by the pause menu) become off.
int FlippedSoundSetting(int setting) {
  const int flipped = 1 - setting;
  return flipped < 0 || flipped > 1 ? 0 : flipped;
}

// The press that starts a game is used up; the rest of the update still runs.
void StartGame(rt_ZAP_MyApp* game) {
  // With the world board on, a token first; the game starts when it comes.
  if (!ZapBoardStart(game, false)) {
    game->f_mode = kModeStarting;
    game->f_pointerLatch = 1;
    game->f_keyLatch = 1;
  }
  game->m_PlaySFX(kSoundBlip, 1, 0.5f, 0);
}

// Three layers of the backdrop image sliding at different speeds for depth. The sky
// keeps the window covered while it slides, so no bare background shows.
void DrawBackdrop(rt_ZAP_MyApp* game, const TitleLayout& layout, float s) {
  const TitleSpot& sky = layout.sky;
  const float h = layout.height;
  const float skyHalf =
      static_cast<float>(game->f_imageInfo[ZapInfo(kImageBackdrop, kInfoHeight)]) * game->f_hdScale * sky.size / 2;
  const float skyY = skyHalf > 0 ? std::clamp(SlidY(sky, s), h - skyHalf, skyHalf) : SlidY(sky, s);
  game->m_ResetDraw();
  game->m_SetSize(sky.size);
  game->m_DrawImg(kImageBackdrop, SlidX(sky, s), skyY, kSkyFrame);
  game->m_SetSize(layout.middle.size);
  game->m_Alpha(1);
  game->m_DrawImg(kImageBackdrop, SlidX(layout.middle, s), SlidY(layout.middle, s), kMiddleFrame);
  game->m_SetSize(layout.ground.size);
  game->m_Alpha(1);
  game->m_DrawImg(kImageBackdrop, SlidX(layout.ground, s), SlidY(layout.ground, s), kGroundFrame);
}

// Works even while a box is open; the picture follows next update.
void SoundSwitch(rt_ZAP_MyApp* game, const TitleLayout& layout, float s) {
  game->m_ResetDraw();
  game->m_SetSize(layout.sound.size);
  game->m_SetCol(kGoGreen, 1);
  const int frame = game->f_settings[kSettingSound] != 0 ? kSoundOnFrame : kSoundOffFrame;
  if (game->m_Button(kImageIcons, SlidX(layout.sound, s), SlidY(layout.sound, s), frame) && game->f_pointerLatch == 0) {
    game->f_settings[kSettingSound] = FlippedSoundSetting(game->f_settings[kSettingSound]);
    game->f_pointerLatch = 1;
    game->m_PlaySFX(kSoundBlip, 1, 0.5f, 0);
  }
}

// Best and recent scores of the table in use, hidden while a box is open; as many rows
// as the layout found room for. For a while after a game the menu marks its entry and
// names its place in the best list's heading.
void ScoreLists(rt_ZAP_MyApp* game, const TitleLayout& layout, float s, bool boxOpen) {
  game->f_rowHeight = layout.rowHeight;
  game->f_rows = layout.rows;
  const bool marking = game->f_newEntryUpdates > 0;
  if (marking && game->f_mode == kModeMenu && !boxOpen) --game->f_newEntryUpdates;
  const int place = marking ? game->f_newEntryPlace : 0;
  const int best = kScoreListLength * (game->f_scoreTable - 1);
  const int recent = best + kRecentScoresOffset;
  const float listX = layout.listX + layout.panelSlide * s;
  const float recentX = listX + (layout.recentX - layout.listX);
  const bool one = game->f_rows == 1;
  const String bestHeading = place > 0   ? String("New: ") + ZapPlaceText(place)
                             : one       ? String("Highscore")
                                         : String("Top ") + String(game->f_rows);
  const String recentHeading = one ? String("Last") : String("Last ") + String(game->f_rows);
  const String bestText = ScoreList(game, bestHeading, best, true, place - 1);
  const String recentText = ScoreList(game, recentHeading, recent, false, marking ? 0 : -1);
  if (boxOpen) return;
  // The marked rows on a light band, under their text.
  const float rowTop = static_cast<float>(layout.rowHeight);
  game->m_ResetDraw();
  game->m_SetCol(kNewEntryColour, kNewEntryBandAlpha);
  const float bandWidth = layout.listWidth;
  const float bandLeft = -layout.charWidth / 2;
  if (place > 0 && place <= game->f_rows) {
    game->m_Rect(listX + bandLeft, layout.bestY + rowTop * static_cast<float>(place), bandWidth, rowTop);
  }
  if (marking) game->m_Rect(recentX + bandLeft, layout.recentY + rowTop, bandWidth, rowTop);
  game->m_ResetDraw();
  game->m_SetCol(kBestListColour, 1);
  game->m_SetSize(layout.listSize);
  game->m_Text(listX, layout.bestY, bestText, 0, 0);
  game->m_SetCol(kRecentListColour, 1);
  game->m_SetSize(layout.listSize);
  game->m_Text(recentX, layout.recentY, recentText, 0, 0);
}

// The play button, with its highlight over it.
void PlayButton(rt_ZAP_MyApp* game, const TitleLayout& layout, float s, bool boxOpen) {
  game->m_ResetDraw();
  game->m_SetSize(layout.play.size);
  game->m_Alpha(1);
  const float x = SlidX(layout.play, s);
  const float y = SlidY(layout.play, s);
  if (game->m_Button(kImageButtons, x, y, kPlayFrame) && game->f_pointerLatch == 0 && !boxOpen) {
    StartGame(game);
    game->f_scoreTable = kMenuScoreTable;
  }
  if (game->f_scoreTable == kMenuScoreTable) {
    game->m_Alpha(kPlayHighlightAlpha);
    game->m_DrawImg(kImageButtons, x, y, kPlayHighlightFrame);
  }
  game->m_ResetDraw();
}

bool AnyActionKey(rt_ZAP_MyApp* game) {
  for (int key : kActionKeys) {
    if (game->m_PlayKey(key)) return true;
  }
  return false;
}

// The frame shows the mode.
void ICadeSwitch(rt_ZAP_MyApp* game, const TitleLayout& layout, float s, bool boxOpen) {
  game->m_ResetDraw();
  game->m_SetSize(layout.iCade.size);
  const float frame = static_cast<float>(rt_ZAP_iCadeControls);
  if (game->m_Button(kImageICade, SlidX(layout.iCade, s), SlidY(layout.iCade, s), frame) && !boxOpen &&
      game->f_pointerLatch == 0) {
    game->f_pointerLatch = 1;
    game->m_iCade(rt_ZAP_iCadeControls == 0 ? 1 : 0);
    game->m_PlaySFX(kSoundConfirm, 1, 1, 0);
  }
}

// The maker's logo, small in the corner, opens the credits box.
void MakerLogo(rt_ZAP_MyApp* game, const TitleLayout& layout, float s, bool boxOpen) {
  game->m_SetSize(layout.maker.size);
  if (game->m_Button(kImageMakerLogo, SlidX(layout.maker, s), SlidY(layout.maker, s), 0) &&
      game->f_pointerLatch == 0 && !boxOpen) {
    game->f_pointerLatch = 1;
    game->m_PlaySFX(kSoundConfirm, 1, 1, 0);
    game->f_creditsOpen = 1;
  }
}

// The gear opens the controls screen; so do Tab and the pad's Back button.
void ControlsButton(rt_ZAP_MyApp* game, const TitleLayout& layout, float s, bool boxOpen) {
  game->m_ResetDraw();
  game->m_SetSize(layout.controls.size);
  game->m_SetCol(kTitleGold, 1);
  const bool pressed = game->m_Button(kImageIcons, SlidX(layout.controls, s), SlidY(layout.controls, s), kControlsFrame) &&
                       game->f_pointerLatch == 0;
  game->m_ResetDraw();
  if (boxOpen || game->f_mode != kModeMenu) return;
  if (pressed) {
    game->f_pointerLatch = 1;
  } else if (game->f_keyLatch == 0 && ZapControlsOpenerPressed(game)) {
    game->f_keyLatch = 1;
  } else {
    return;
  }
  ZapOpenControlsScreen(game);
  game->m_PlaySFX(kSoundConfirm, 1, 1, 0);
}

// The note opens the sound settings; so do F2 and the pad's left bumper.
void SettingsButton(rt_ZAP_MyApp* game, const TitleLayout& layout, float s, bool boxOpen) {
  game->m_ResetDraw();
  game->m_SetSize(layout.settings.size);
  game->m_SetCol(kGoGreen, 1);
  const bool pressed =
      game->m_Button(kImageIcons, SlidX(layout.settings, s), SlidY(layout.settings, s), kSettingsFrame) &&
      game->f_pointerLatch == 0;
  game->m_ResetDraw();
  if (boxOpen || game->f_mode != kModeMenu) return;
  if (pressed) {
    game->f_pointerLatch = 1;
  } else if (game->f_keyLatch == 0 && ZapSettingsOpenerPressed(game)) {
    game->f_keyLatch = 1;
  } else {
    return;
  }
  ZapOpenSettingsScreen(game);
  game->m_PlaySFX(kSoundConfirm, 1, 1, 0);
}

}  // namespace

int rt_ZAP_MyApp::m_Menu() {
  const float w = rt_ZAP_jscrw;
  const float h = rt_ZAP_jscrh;
  const bool boxOpen = f_creditsOpen != 0 || f_badgesOpen != 0 || ZapBoardBusy(this);

  // A fresh recording on dark blue; one step of the slide-in.
  m_CLS2D(kScreenNavy, 1);
  if (f_menuSlide < 0) f_menuSlide += 1;
  const float s = static_cast<float>(f_menuSlide);
  const TitleLayout layout = ZapTitleLayout(this, w, h);
  f_panelWidth = layout.panelWidth;

  DrawBackdrop(this, layout, s);
  m_SetSize(layout.logo.size);
  m_DrawImg(kImageTitleLogo, SlidX(layout.logo, s), SlidY(layout.logo, s), 0);

  // Score panel down the right side.
  m_SetCol(kBlack, kScorePanelAlpha);
  m_Rect(layout.panelX + layout.panelSlide * s, 0, layout.panelWidth, h);

  SoundSwitch(this, layout, s);
  ScoreLists(this, layout, s, boxOpen);
  // The controls, between the logo and the play button, on a dark band to stay legible.
  if (!boxOpen) ZapDrawMenuHint(this, layout, layout.hintSlide * s);
  PlayButton(this, layout, s, boxOpen);

  // The menu always shows and fills the one table.
  f_scoreTable = kMenuScoreTable;

  // Any action key starts a game too.
  if (AnyActionKey(this) && f_keyLatch == 0 && !boxOpen) StartGame(this);

  ICadeSwitch(this, layout, s, boxOpen);
  MakerLogo(this, layout, s, boxOpen);
  ControlsButton(this, layout, s, boxOpen);
  SettingsButton(this, layout, s, boxOpen);
  // The world board's entries, and its wait for a token over everything.
  ZapBoardMenu(this, layout, s, f_creditsOpen != 0 || f_badgesOpen != 0);
  return 0;
}
