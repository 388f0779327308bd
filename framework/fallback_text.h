// A tiny built-in bitmap font (5 x 7 pixels, printable ASCII), drawn as rectangles
// with the graphics module. For messages that must stay readable when the game's own
// font images could not be loaded; the game's text goes through its fonts as usual.
#pragma once
#include <string>

constexpr int kFallbackGlyphWidth = 5;
constexpr int kFallbackGlyphHeight = 7;
constexpr int kFallbackAdvance = 6;     // font pixels from one character to the next
constexpr int kFallbackLineHeight = 9;  // font pixels from one line to the next
constexpr int kFallbackFirstChar = 32;  // the font holds 32..126
constexpr int kFallbackLastChar = 126;

// Row 0..6 (top first) of the glyph of character c as 5 bits, bit 4 the leftmost
// column. A character the font lacks reads as '?'.
int rt_fallback_GlyphRow(int c, int row);

// The text with every character the font lacks replaced by one '?' (a UTF-8 sequence
// counts as one character), so that each byte of the result is one cell.
std::string rt_fallback_Printable(const std::string& text);

// Draws printable text with its top-left corner at (x, y), each font pixel a square of
// scale x scale device pixels, in the current colour and alpha. One rectangle per run
// of lit pixels in a glyph row.
void rt_fallback_DrawText(const std::string& text, float x, float y, float scale);
