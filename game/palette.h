// The game's look in one place: every colour it draws with, named for what it is for.
// Channels are 0..255, as the draw list and the graphics module take them; how opaque
// a colour is belongs to the drawing that uses it.
#pragma once
#include "framework/graphics.h"

struct ZapColour {
  float red, green, blue;
};

// Shared by several screens.
constexpr ZapColour kWhite{255, 255, 255};
constexpr ZapColour kBlack{0, 0, 0};
constexpr ZapColour kScreenNavy{0, 0, 80};        // behind the title menu and the screens opened from it
constexpr ZapColour kTitleGold{255, 200, 100};    // a screen's title
constexpr ZapColour kHeadingLime{200, 255, 100};  // headings and the row under the pointer
constexpr ZapColour kHintYellow{255, 255, 100};   // help lines and close hints
constexpr ZapColour kGoGreen{50, 250, 50};        // the play button's glow, a bound key
constexpr ZapColour kChosenOrange{255, 150, 10};  // the chosen row or button
constexpr ZapColour kButtonBlue{50, 50, 250};     // a button that is not chosen
constexpr ZapColour kScoreGreen{100, 255, 100};   // the running score and the final one
constexpr ZapColour kWarningRed{200, 0, 0};       // behind the recording and save-failed notices

// The loading screen.
constexpr ZapColour kLoadingNavy{40, 40, 80};
constexpr ZapColour kSpinnerYellow{255, 255, 0};
constexpr ZapColour kSpinnerOrange{250, 160, 60};

// The playfield.
constexpr ZapColour kGrass{40, 100, 40};
// The beam a new tank falls in on, outside to inside.
constexpr ZapColour kBeamOuter{0, 40, 80};
constexpr ZapColour kBeamMiddle{40, 100, 250};
constexpr ZapColour kBeamInner{80, 150, 250};

// The world board.
constexpr ZapColour kParchment{255, 235, 170};  // its lines of text

// Boxes over the title menu.
constexpr ZapColour kBadgeShade{20, 20, 40};     // a badge's backing
constexpr ZapColour kBadgePanel{30, 30, 60};     // the badges box
constexpr ZapColour kCreditsFrame{255, 125, 0};  // the credits box's edge
constexpr ZapColour kCreditsFill{100, 0, 0};     // and its inside
constexpr ZapColour kNoticeAmber{255, 220, 64};  // a missing file's name

// Game over.
constexpr ZapColour kGameOverSky{0, 125, 255};
constexpr ZapColour kGameOverGold{255, 255, 0};
constexpr ZapColour kGameOverAmber{255, 128, 0};
constexpr ZapColour kGameOverRose{255, 180, 180};

// The pause menu.
constexpr ZapColour kPauseSky{10, 150, 255};
constexpr ZapColour kPauseIce{180, 255, 255};
constexpr ZapColour kPauseLemon{255, 255, 10};
constexpr ZapColour kQuitRed{255, 50, 50};  // the quit button

// Sets the graphics module's colour from the palette, for what is drawn outside the
// draw list (the notices over the frame).
inline int ZapSetColour(const ZapColour& c) { return rt_graphics_SetColor(c.red, c.green, c.blue); }
