// The pause menu: a panel with quit, resume and sound buttons that slides down over
// the still-running field while a game is paused. Worked with the pointer, or with
// keys: left/right move a highlight, fire acts on it, back closes the menu. Every key
// action uses up the key latch, so a held key acts once. Relies on the draw list,
// screen buttons, logical keys and sound effects.
#include "game/app.h"
#include "game/globals.h"

namespace {

constexpr float kBlipVolume = 0.5f;
constexpr int kSoundModes = 4;  // with music: 0 silent, 1 and 2 effects on, 3 effects off

constexpr int kChoiceQuit = -1, kChoiceResume = 0, kChoiceSound = 1;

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
  float sideButtonX, sideButtonY;  // quit at -x, sound at +x
};
constexpr Layout kLandscape = {128, -64, 56, 140, -52, 104, 140, -64};
constexpr Layout kPortrait = {96, -92, 84, 128, -80, 160, 96, -96};
constexpr float kStripHeight = 8;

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

void ButtonLook(rt_ZAP_MyApp& g, float red, float green, float blue) {
  g.m_SetSize(2);
  g.m_SetCol(red, green, blue, 1);
}

void Highlight(rt_ZAP_MyApp& g, float x, float y) {
  g.m_SetSize(2.5f);
  g.m_SetCol(255, 255, 100);
  g.m_DrawImg(kImageIcons, x, y, kHighlightFrame);
}

// The panel slides away and the game resumes once it is gone.
void Close(rt_ZAP_MyApp& g) {
  g.f_paused = 1;
  g.f_pauseDir = -1;
}

// Ends the game at once; the game-over overlay takes over.
void Quit(rt_ZAP_MyApp& g) {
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
  g.m_SetCol(0, 0, 0, offset / (kFullDarkAt * height));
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
  g.m_SetCol(255, 255, 10, 0.6f);
  g.m_Rect(cx - l.stripHalfWidth, y0 + l.topStripY, 2 * l.stripHalfWidth, kStripHeight);
  g.m_SetCol(255, 150, 10, 0.7f);
  g.m_Rect(cx - l.panelHalfWidth, y0 + l.panelTopY, 2 * l.panelHalfWidth, l.panelHeight);
  g.m_SetCol(10, 150, 255, 0.6f);
  g.m_Rect(cx - l.stripHalfWidth, y0 + l.bottomStripY, 2 * l.stripHalfWidth, kStripHeight);
}

void ResumeButton(rt_ZAP_MyApp& g, float cx) {
  const float y = static_cast<float>(g.f_pauseOffset);
  ButtonLook(g, 50, 50, 250);
  if (PointerAction(g, g.m_Button(kImageIcons, cx, y, kResumeFrame))) {
    Close(g);
    Blip(g, 1.0f);
  }
  if (g.f_pauseChoice != kChoiceResume) return;
  Highlight(g, cx, y);
  if (KeyAction(g, kPlayKeyFire)) {
    Close(g);
    Blip(g, 1.0f);
  } else if (KeyAction(g, kPlayKeyLeft) || KeyAction(g, kPlayKeyUp)) {
    g.f_pauseChoice = kChoiceQuit;
    Blip(g, 0.8f);
  } else if (KeyAction(g, kPlayKeyRight)) {
    g.f_pauseChoice = kChoiceSound;
    Blip(g, 1.2f);
  }
}

void QuitButton(rt_ZAP_MyApp& g, float cx) {
  const Layout& l = CurrentLayout(g);
  const float x = static_cast<float>(static_cast<int>(cx - l.sideButtonX));
  const float y = static_cast<float>(g.f_pauseOffset) + l.sideButtonY;
  ButtonLook(g, 255, 50, 50);
  if (PointerAction(g, g.m_Button(kImageIcons, x, y, kQuitFrame))) {
    Quit(g);
    Blip(g, 0.5f);
  }
  if (g.f_pauseChoice != kChoiceQuit) return;
  Highlight(g, x, y);
  if (KeyAction(g, kPlayKeyFire)) {
    Quit(g);
    g.f_pointerLatch = 1;  // the same press must not also work a button
    Blip(g, 0.5f);
  } else if (KeyAction(g, kPlayKeyRight) || KeyAction(g, kPlayKeyDown)) {
    g.f_pauseChoice = kChoiceResume;
    Blip(g, 0.8f);
  }
}

void SoundButton(rt_ZAP_MyApp& g, float cx) {
  const Layout& l = CurrentLayout(g);
  const float x = static_cast<float>(static_cast<int>(cx + l.sideButtonX));
  const float y = static_cast<float>(g.f_pauseOffset) + l.sideButtonY;
  ButtonLook(g, 50, 250, 50);
  const int frame = g.f_settings[kSettingSound] == 0 ? kSoundOffFrame : kSoundOnFrame;
  if (PointerAction(g, g.m_Button(kImageIcons, x, y, frame))) {
    ChangeSoundMode(g);
    Blip(g, 1.0f);
  }
  // With music, a small badge tells the three sounding modes apart.
  const int mode = g.f_settings[kSettingSound];
  if (mode >= 1 && mode <= 3 && rt_ZAP_HasMusic == 1) {
    g.m_SetSize(1.5f);
    g.m_SetCol(180, 255, 255);
    g.m_DrawImg(kImageIcons, x + 20, y, static_cast<float>(mode + kModeBadgeFrame0));
  }
  if (g.f_pauseChoice != kChoiceSound) return;
  Highlight(g, x, y);
  if (KeyAction(g, kPlayKeyFire)) {
    ChangeSoundMode(g);
    Blip(g, 1.0f);
  } else if (KeyAction(g, kPlayKeyLeft) || KeyAction(g, kPlayKeyDown)) {
    g.f_pauseChoice = kChoiceResume;
    Blip(g, 0.8f);
  }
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
  // 4-6. The three buttons, each worked by pointer, then by keys while highlighted.
  ResumeButton(*this, cx);
  QuitButton(*this, cx);
  SoundButton(*this, cx);
  // 7. The back key closes the menu.
  if (KeyAction(*this, kPlayKeyBack)) {
    Close(*this);
    Blip(*this, 1.0f);
  }
  return 0;
}
