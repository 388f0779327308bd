// Our hand-drawn 5 x 7 bitmap alphabet (with two descender rows) for ASCII
// 32..126. It is the source of both game fonts, of the lettering in the logos
// and icons, and of the labels on the contact sheet.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace assets {

constexpr int kGlyphW = 5;
constexpr int kGlyphH = 9;  // rows 0..6 hold capitals, 7..8 the descenders

// True when pixel (col, row) of character c is set; false outside 32..126.
bool glyphPixel(int c, int col, int row);
bool hasGlyph(int c);

// The glyph as one smooth stroke shape: every set pixel is a round dot joined
// to its set neighbours, so diagonals come out as lines, not stairs. Cells are
// cell x cell logical pixels, with pixel (0, 0)'s centre at origin.
Shape glyphStrokes(int c, Vec2 origin, Vec2 cell, float radius);
// A whole line of text as stroke shapes, advancing `advance` cells per char.
Shape textStrokes(const std::string& text, Vec2 origin, Vec2 cell, float radius, float advance = 6);
// Width of a text line in cells.
float textCells(const std::string& text, float advance = 6);

// Crisp pixel text straight into an image (no antialiasing), `zoom` image
// pixels per font pixel; the top left of the first glyph lands on (x, y).
void drawPixelText(Image& image, int x, int y, const std::string& text, Color c, int zoom = 1);
int pixelTextWidth(const std::string& text, int zoom = 1);

}  // namespace assets
