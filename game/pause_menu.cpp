// The pause menu: a panel with quit, resume and sound buttons that slides down over
// the still-running field while a game is paused. Worked with the pointer, or with
// keys: the arrows move a highlight to the nearest button their way, fire acts on it,
// back closes the menu. Every key action uses up the key latch, so a held key acts
// once. The buttons are one table; a new button is a row there. Relies on the draw
// list, screen buttons, logical keys and sound effects.
#include <algorithm>

#include "game/app.h"
#include "game/globals.h"
#include "game/readable_text.h"

namespace {

constexpr float kBlipVolume = 0.5f;
constexpr int kSoundModes = 4;  // with music: 0 silent, 1 and 2 effects on, 3 effects off

constexpr int kChoiceQuit = -1, kChoiceResume = 0, kChoiceSound = 1, kChoiceControls = 2, kChoiceSettings = 3;

constexpr int kSlideStep = 24;           // pixels per update, in and out
constexpr int kHiddenOffset = -64;       // the panel's centre line when it is away
constexpr int kGoneBelow = -63;          // sliding out from here ends at once
constexpr int kEndOfSlideOut = -32;      // sliding out ends below this
constexpr float kOpenAt = 0.5f;          // sliding in stops at this share of H
constexpr float kFullDarkAt = 0.8f;      // share of H at which the darkening would be opaque

// Offsets from (W / 2, the panel's centre line) of the two layouts.
struct Layout {
  float stripHalfWidth;   // top and bottom strips are 8 high
  float topStripY, bottomStripY;
  float panelHalfWidth, panelTopY, panelHeight;
  float sideButtonX, sideButtonY;  // one column across, one row down in a button's place
  float titleY;           // centre line of "Paused": below the panel's top, above the
                          // keyboard highlight's ring round resume
};
constexpr Layout kLandscape = {128, -64, 56, 140, -52, 104, 140, -64, -46};
constexpr Layout kPortrait = {96, -92, 84, 128, -80, 160, 96, -96, -56};
constexpr float kTitleSize = 1;  // the design's; larger where the window needs it
constexpr float kStripHeight = 8;
constexpr float kButtonSize = 2, kHighlightSize = 2.5f, kBadgeSize = 1.5f;  // draw sizes
constexpr float kBadgeOffsetX = 20;  // the mode badge's centre right of the sound button's

const Layout& CurrentLayout(const rt_ZAP_MyApp& g) { return g.f_landscape == 1 ? kLandscape : kPortrait; }

void Blip(rt_ZAP_MyApp& g, float rate) { g.m_PlaySFX(kSoundBlip, rate, kBlipVolume, 0); }

// A press on a screen button that no earlier action has used.
bool PointerAction(rt_ZAP_MyApp& g, int hit) {
  if (hit == 0 || g.f_pointerLatch != 0) return false;
  g.f_pointerLatch = 1;
  return true;
}

// A logical key that is down while the key latch is free; uses the latch up.
bool KeyAction(rt_ZAP_MyApp& g, int key) {
  if (g.f_keyLatch != 0 || g.m_PlayKey(key) == 0) return false;
  g.f_keyLatch = 1;
  return true;
}

void ButtonLook(rt_ZAP_MyApp& g, const ZapColour& colour) {
  g.m_SetSize(kButtonSize);
  g.m_SetCol(colour, 1);
}

void Highlight(rt_ZAP_MyApp& g, float x, float y) {
  g.m_SetSize(kHighlightSize);
  g.m_SetCol(kHintYellow);
  g.m_DrawImg(kImageIcons, x, y, kHighlightFrame);
}

// The panel slides away and the game resumes once it is gone.
void Close(rt_ZAP_MyApp& g) {
  g.f_paused = 1;
  g.f_pauseDir = -1;
}

// Ends the game at once; the game-over overlay takes over. The press that quit must
// not also work a button.
void Quit(rt_ZAP_MyApp& g) {
  g.f_pointerLatch = 1;
  g.f_paused = 0;
  g.f_pauseDir = -1;
  g.f_pauseOffset = kHiddenOffset;
  g.f_gameOver = 1;
}

// With music the mode cycles 0 -> 1 -> 2 -> 3 -> 0; without, it toggles between 0 and
// 1, and any other value (a hand-edited state file) becomes 0. Wide arithmetic keeps
// such values from overflowing.
void ChangeSoundMode(rt_ZAP_MyApp& g) {
  const long long mode = g.f_settings[kSettingSound];
  long long next;
  if (rt_ZAP_HasMusic == 1) {
    next = ((mode + 1) % kSoundModes + kSoundModes) % kSoundModes;
  } else {
    next = 1 - mode;
    if (next < 0 || next > 1) next = 0;
  }
  g.f_settings[kSettingSound] = static_cast<int>(next);
}

void Darken(rt_ZAP_MyApp& g, float width, float height) {
  g.m_ResetDraw();
  const float offset = static_cast<float>(g.f_pauseOffset < 0 ? -g.f_pauseOffset : g.f_pauseOffset);
  g.m_SetCol(kBlack, offset / (kFullDarkAt * height));
  g.m_Rect(0, 0, width, height);
}

void Slide(rt_ZAP_MyApp& g, float height) {
  if (g.f_pauseDir == 1 && g.f_pauseOffset < kOpenAt * height) g.f_pauseOffset += kSlideStep;
  if (g.f_pauseDir == -1) {
    if (g.f_pauseOffset < kGoneBelow) {
      g.f_paused = 0;
    } else {
      g.f_pauseOffset -= kSlideStep;
      if (g.f_pauseOffset < kEndOfSlideOut) g.f_paused = 0;
    }
  }
}

void DrawPanel(rt_ZAP_MyApp& g, float cx) {
  const Layout& l = CurrentLayout(g);
  const float y0 = static_cast<float>(g.f_pauseOffset);
  g.m_ResetDraw();
  g.m_SetCol(kPauseLemon, 0.6f);
  g.m_Rect(cx - l.stripHalfWidth, y0 + l.topStripY, 2 * l.stripHalfWidth, kStripHeight);
  g.m_SetCol(kPausePanelColour, kPausePanelAlpha);
  g.m_Rect(cx - l.panelHalfWidth, y0 + l.panelTopY, 2 * l.panelHalfWidth, l.panelHeight);
  g.m_SetCol(kPauseSky, 0.6f);
  g.m_Rect(cx - l.stripHalfWidth, y0 + l.bottomStripY, 2 * l.stripHalfWidth, kStripHeight);
  // Says what the panel is; dark on the orange panel to stand out from it.
  g.m_SetSize(std::max(kTitleSize, ZapLeastTextSize(g.f_scaleX)));
  g.m_SetCol(kPausedTitleColour, 1);
  g.m_Text(cx, y0 + l.titleY, String("Paused"), 1, 1);
  g.m_ResetDraw();
}

int SoundFrame(const rt_ZAP_MyApp& g) {
  return g.f_settings[kSettingSound] == 0 ? kSoundOffFrame : kSoundOnFrame;
}
int QuitFrame(const rt_ZAP_MyApp&) { return kQuitFrame; }
int ControlsFrame(const rt_ZAP_MyApp&) { return kControlsFrame; }
// The controls screen takes the place of the menu until it goes back; the game stays paused.
void OpenControls(rt_ZAP_MyApp& g) { ZapOpenControlsScreen(&g); }
int ResumeFrame(const rt_ZAP_MyApp&) { return kResumeFrame; }
int SettingsFrame(const rt_ZAP_MyApp&) { return kSettingsFrame; }
// The sound settings take the place of the menu until they go back; the game stays paused.
void OpenSettings(rt_ZAP_MyApp& g) { ZapOpenSettingsScreen(&g); }

// With music, a small badge beside the sound button tells the three sounding modes apart.
void SoundBadge(rt_ZAP_MyApp& g, float x, float y) {
  const int mode = g.f_settings[kSettingSound];
  if (mode < 1 || mode > 3 || rt_ZAP_HasMusic != 1) return;
  g.m_SetSize(kBadgeSize);
  g.m_SetCol(kPauseIce);
  g.m_DrawImg(kImageIcons, x + kBadgeOffsetX, y, static_cast<float>(mode + kModeBadgeFrame0));
}

// One button of the panel. Its place is in units of the layout's side-button offsets:
// column -1, 0 or 1 across, row 0 (the panel's centre line), 1 (the side buttons' line
// above it) or -1 (the same distance below it).
struct PauseButton {
  int choice;  // its value in f_pauseChoice while it is highlighted
  int column, row;
  ZapColour colour;
  int (*frame)(const rt_ZAP_MyApp&);
  void (*act)(rt_ZAP_MyApp&);  // a pointer press on it, or fire while it is highlighted
  float actRate;               // blip rate when it acts
  float arriveRate;            // blip rate when the highlight moves onto it
  void (*decorate)(rt_ZAP_MyApp&, float x, float y);  // drawn over it, or null
};

// Worked in this order, so a button listed earlier takes a press first; ties in the
// highlight's movement also go to the button listed first.
constexpr PauseButton kButtons[] = {
    {kChoiceResume, 0, 0, kButtonBlue, ResumeFrame, Close, 1.0f, 0.8f, nullptr},
    {kChoiceQuit, -1, 1, kQuitRed, QuitFrame, Quit, 0.5f, 0.8f, nullptr},
    {kChoiceSound, 1, 1, kGoGreen, SoundFrame, ChangeSoundMode, 1.0f, 1.2f, SoundBadge},
    {kChoiceControls, 0, -1, kTitleGold, ControlsFrame, OpenControls, 1.0f, 1.2f, nullptr},
    {kChoiceSettings, 1, -1, kGoGreen, SettingsFrame, OpenSettings, 1.0f, 1.2f, nullptr},
};

// The keys that move the highlight, asked in this order, and the way each one points.
struct Step {
  int key;
  float dx, dy;
};
constexpr Step kSteps[] = {
    {kPlayKeyLeft, -1, 0}, {kPlayKeyUp, 0, -1}, {kPlayKeyRight, 1, 0}, {kPlayKeyDown, 0, 1}};

float OffsetX(const Layout& l, const PauseButton& b) { return static_cast<float>(b.column) * l.sideButtonX; }
float OffsetY(const Layout& l, const PauseButton& b) { return static_cast<float>(b.row) * l.sideButtonY; }

// The nearest other button that lies the way the step points, or null.
const PauseButton* Neighbour(const Layout& l, const PauseButton& from, const Step& step) {
  const PauseButton* best = nullptr;
  float bestDistance = 0;
  for (const PauseButton& b : kButtons) {
    const float dx = OffsetX(l, b) - OffsetX(l, from), dy = OffsetY(l, b) - OffsetY(l, from);
    if (&b == &from || dx * step.dx + dy * step.dy <= 0) continue;
    const float distance = dx * dx + dy * dy;
    if (best == nullptr || distance < bestDistance) {
      best = &b;
      bestDistance = distance;
    }
  }
  return best;
}

// Fire acts on the highlighted button; otherwise the first step key that leads to
// another button moves the highlight there. A step that leads nowhere leaves its key unused.
void KeysOn(rt_ZAP_MyApp& g, const Layout& l, const PauseButton& b) {
  if (KeyAction(g, kPlayKeyFire)) {
    b.act(g);
    Blip(g, b.actRate);
    return;
  }
  for (const Step& step : kSteps) {
    const PauseButton* to = Neighbour(l, b, step);
    if (to != nullptr && KeyAction(g, step.key)) {
      g.f_pauseChoice = to->choice;
      Blip(g, to->arriveRate);
      return;
    }
  }
}

// Draws the button and works it by pointer, then by keys while it is highlighted. The
// side buttons sit on whole pixels.
void WorkButton(rt_ZAP_MyApp& g, float cx, const PauseButton& b) {
  const Layout& l = CurrentLayout(g);
  const float x = b.column == 0 ? cx : static_cast<float>(static_cast<int>(cx + OffsetX(l, b)));
  const float y = static_cast<float>(g.f_pauseOffset) + OffsetY(l, b);
  ButtonLook(g, b.colour);
  if (PointerAction(g, g.m_Button(kImageIcons, x, y, b.frame(g)))) {
    b.act(g);
    Blip(g, b.actRate);
  }
  if (b.decorate != nullptr) b.decorate(g, x, y);
  if (g.f_pauseChoice != b.choice) return;
  Highlight(g, x, y);
  KeysOn(g, l, b);
}

}  // namespace

int rt_ZAP_MyApp::m_PauseMenu() {
  const float width = rt_ZAP_jscrw, height = rt_ZAP_jscrh;
  const float cx = width / 2;
  // 1. The field darkens with the panel's distance from the top (last update's offset).
  Darken(*this, width, height);
  // 2. Slide in or out.
  Slide(*this, height);
  // 3. The panel.
  DrawPanel(*this, cx);
  // 4-6. The buttons, each worked by pointer, then by keys while highlighted.
  for (const PauseButton& button : kButtons) WorkButton(*this, cx, button);
  // 7. The back key closes the menu.
  if (KeyAction(*this, kPlayKeyBack)) {
    Close(*this);
    Blip(*this, 1.0f);
  }
  return 0;
}
