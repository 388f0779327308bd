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
#include "game/globals.h"
#include "game/menu_layout.h"
#include "game/title_layout.h"

namespace {

// Frames of the menu's images.
constexpr int kPlayFrame = 1, kPlayHighlightFrame = 15;  // kImageButtons

// Any of these logical keys starts a game; asked in this order.
constexpr int kActionKeys[] = {kPlayKeyFire,     kPlayKeyAction2,  kPlayKeyAction3,  kPlayKeyAction4,
                               kPlayKeyCabinetU, kPlayKeyCabinetI, kPlayKeyCabinetO, kPlayKeyCabinetL};

constexpr int kScoreDigits = 11;  // a list row: the score right-aligned in this many characters

// One list: its heading, then one row per score from `first` on, each after a line break.
String ScoreList(rt_ZAP_MyApp* game, const char* heading, const char* single, int first) {
  String text = game->f_rows == 1 ? String(single) : String(heading) + String(game->f_rows);
  for (int r = 0; r < game->f_rows; ++r) {
    text = text + String("\\n") + game->m_rstr(game->f_scores[first + r], kScoreDigits, String(" "));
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
  game->f_mode = kModeStarting;
  game->f_pointerLatch = 1;
  game->f_keyLatch = 1;
  game->m_PlaySFX(kSoundBlip, 1, 0.5f, 0);
}

}  // namespace

int rt_ZAP_MyApp::m_Menu() {
  const float w = rt_ZAP_jscrw;
  const float h = rt_ZAP_jscrh;
  const bool boxOpen = f_creditsOpen != 0 || f_badgesOpen != 0;

  // A fresh recording on dark blue; one step of the slide-in.
  m_CLS2D(0, 0, 80, 1);
  if (f_menuSlide < 0) f_menuSlide += 1;
  const float s = static_cast<float>(f_menuSlide);
  f_panelWidth = kTitlePanelWidth;
  const TitleLayout layout = ZapTitleLayout(this, w, h);

  // Backdrop: three layers (frames 0, 2, 1) sliding at different speeds for depth. The
  // sky keeps the window covered while it slides, so no bare background shows.
  const TitleSpot& sky = layout.sky;
  const float skyHalf = static_cast<float>(f_imageInfo[ZapInfo(kImageBackdrop, kInfoHeight)]) * f_hdScale * sky.size / 2;
  const float skyY = skyHalf > 0 ? std::clamp(sky.y + 16 * s, h - skyHalf, skyHalf) : sky.y + 16 * s;
  m_ResetDraw();
  m_SetSize(sky.size);
  m_DrawImg(kImageBackdrop, sky.x, skyY, 0);
  m_SetSize(layout.middle.size);
  m_Alpha(1);
  m_DrawImg(kImageBackdrop, layout.middle.x + 20 * s, layout.middle.y, 2);
  m_SetSize(layout.ground.size);
  m_Alpha(1);
  m_DrawImg(kImageBackdrop, layout.ground.x, layout.ground.y - 24 * s, 1);

  // Title logo.
  m_SetSize(layout.logo.size);
  m_DrawImg(kImageTitleLogo, layout.logo.x, layout.logo.y + 12 * s, 0);

  // Score panel down the right side.
  const float panelX = layout.panelX - 4 * s;
  m_SetCol(0, 0, 0, 0.4f);
  m_Rect(panelX, 0, kTitlePanelWidth, h);

  // Sound switch: works even while a box is open; the picture follows next update.
  m_ResetDraw();
  m_SetSize(layout.sound.size);
  m_SetCol(50, 250, 50, 1);
  const int soundFrame = f_settings[kSettingSound] != 0 ? kSoundOnFrame : kSoundOffFrame;
  const float soundX = f_landscape == 1 ? layout.sound.x + 4 * s : layout.sound.x;
  const float soundY = f_landscape == 1 ? layout.sound.y : layout.sound.y + 4 * s;
  if (m_Button(kImageIcons, soundX, soundY, soundFrame) && f_pointerLatch == 0) {
    f_settings[kSettingSound] = FlippedSoundSetting(f_settings[kSettingSound]);
    f_pointerLatch = 1;
    m_PlaySFX(kSoundBlip, 1, 0.5f, 0);
  }

  // List style, and as many rows as fit in the lower half above the margin.
  m_SetCol(255, 200, 100, 1);
  m_SetSize(kTitleListSize);
  f_rowHeight = layout.rowHeight;
  f_rows = layout.rows;

  // Best and recent scores of the table in use, hidden while a box is open.
  const int best = kScoreListLength * (f_scoreTable - 1);
  const int recent = best + kRecentScoresOffset;
  const float listX = layout.listX - 4 * s;
  const String bestText = ScoreList(this, "Top ", "Highscore", best);
  if (!boxOpen) m_Text(listX, layout.bestY, bestText, 0, 0);
  m_SetCol(200, 255, 100, 1);
  m_SetSize(kTitleListSize);
  const String recentText = ScoreList(this, "Last ", "Last", recent);
  if (!boxOpen) m_Text(listX, layout.recentY, recentText, 0, 0);

  // The controls, between the logo and the play button, on a dark band to stay legible.
  if (!boxOpen) ZapDrawMenuHint(this, layout, 12 * s);

  // Play button, with its highlight over it.
  m_ResetDraw();
  m_SetSize(layout.play.size);
  m_Alpha(1);
  const float playX = layout.play.x;
  const float playY = layout.play.y - 12 * s;
  if (m_Button(kImageButtons, playX, playY, kPlayFrame) && f_pointerLatch == 0 && !boxOpen) {
    StartGame(this);
    f_scoreTable = kMenuScoreTable;
  }
  if (f_scoreTable == kMenuScoreTable) {
    m_Alpha(0.75f);
    m_DrawImg(kImageButtons, playX, playY, kPlayHighlightFrame);
  }
  m_ResetDraw();

  // The menu always shows and fills the one table.
  f_scoreTable = kMenuScoreTable;

  // Any action key starts a game too.
  bool actionKey = false;
  for (int key : kActionKeys) {
    if (m_PlayKey(key)) {
      actionKey = true;
      break;
    }
  }
  if (actionKey && f_keyLatch == 0 && !boxOpen) StartGame(this);

  // iCade switch: the frame shows the mode.
  m_ResetDraw();
  m_SetSize(layout.iCade.size);
  if (m_Button(kImageICade, layout.iCade.x, layout.iCade.y + 4 * s, static_cast<float>(rt_ZAP_iCadeControls)) &&
      !boxOpen && f_pointerLatch == 0) {
    f_pointerLatch = 1;
    m_iCade(rt_ZAP_iCadeControls == 0 ? 1 : 0);
    m_PlaySFX(kSoundConfirm, 1, 1, 0);
  }

  // The maker's logo, small in the corner, opens the credits box.
  m_SetSize(layout.maker.size);
  if (m_Button(kImageMakerLogo, layout.maker.x, layout.maker.y - 4 * s, 0) && f_pointerLatch == 0 && !boxOpen) {
    f_pointerLatch = 1;
    m_PlaySFX(kSoundConfirm, 1, 1, 0);
    f_creditsOpen = 1;
  }
  return 0;
}
