// How large and how plain text must be to read: the font's capital height, the least
// draw size a line of text may have in a window of a given scale, and the contrast of
// a text colour over scenery darkened by a backing. The colours of the backings that
// text is laid on live here too, so the screens and the checks share them.
#pragma once
#include "game/palette.h"

// Font pixels from the top of a capital to its foot (the generated game font).
constexpr float kFontCapHeight = 7;
// Least capital height in window pixels: at the design size (one window pixel per
// logical pixel) and from twice that on; in between it grows evenly.
constexpr float kLeastTextPixels = 9, kLeastTextPixelsLarge = 12;

// Backings: black at this opacity under text that crosses the scenery.
constexpr float kTextBandAlpha = 0.65f;   // bands under lines of text
constexpr float kScorePanelAlpha = 0.65f; // the title menu's score panel
constexpr float kNewEntryBandAlpha = 0.2f; // the new entry's row: white at this opacity

// The title menu's texts and the pause panel's title, from the palette.
using TextColour = ZapColour;
constexpr TextColour kBestListColour = kTitleGold;
constexpr TextColour kRecentListColour = kHeadingLime;
constexpr TextColour kNewEntryColour = kWhite;
constexpr TextColour kHintColour = kWhite;
constexpr TextColour kPausedTitleColour = kBlack;
constexpr TextColour kPausePanelColour = kChosenOrange;
constexpr float kPausePanelAlpha = 0.7f;

// The least draw size a line of text takes in a window of this many window pixels per
// logical pixel (a scale of 0, before the first render, counts as 1).
float ZapLeastTextSize(float scale);
// The height of a capital drawn at this size, in window pixels.
inline float ZapTextPixels(float drawSize, float scale) { return kFontCapHeight * drawSize * scale; }

// Relative luminance of a colour (0 black .. 1 white).
float ZapLuminance(TextColour c);
// The contrast ratio of two colours, 1..21.
float ZapContrast(TextColour a, TextColour b);
// The colour a backing of this colour and opacity leaves over scenery of that colour.
TextColour ZapOver(TextColour backing, float alpha, TextColour scenery);
// The least contrast of text over a backing, whatever the scenery under it.
float ZapLeastContrastOverScenery(TextColour text, TextColour backing, float alpha);
