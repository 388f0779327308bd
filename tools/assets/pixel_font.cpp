// The glyph table of our bitmap alphabet and its two renderings: strokes for
// smooth art and crisp pixels for labels (see pixel_font.h).
#include "pixel_font.h"

#include <array>
#include <cstring>

namespace assets {

namespace {

// Rows separated by '|', '#' = ink. Seven rows, or nine with descenders.
const char* const kGlyphs[95] = {
    /*   */ ".....|.....|.....|.....|.....|.....|.....",
    /* ! */ "..#..|..#..|..#..|..#..|..#..|.....|..#..",
    /* " */ ".#.#.|.#.#.|.#.#.|.....|.....|.....|.....",
    /* # */ ".#.#.|.#.#.|#####|.#.#.|#####|.#.#.|.#.#.",
    /* $ */ "..#..|.####|#.#..|.###.|..#.#|####.|..#..",
    /* % */ "##...|##..#|...#.|..#..|.#...|#..##|...##",
    /* & */ ".##..|#..#.|#.#..|.#...|#.#.#|#..#.|.##.#",
    /* ' */ "..#..|..#..|.#...|.....|.....|.....|.....",
    /* ( */ "...#.|..#..|.#...|.#...|.#...|..#..|...#.",
    /* ) */ ".#...|..#..|...#.|...#.|...#.|..#..|.#...",
    /* * */ ".....|..#..|#.#.#|.###.|#.#.#|..#..|.....",
    /* + */ ".....|..#..|..#..|#####|..#..|..#..|.....",
    /* , */ ".....|.....|.....|.....|.....|.##..|.##..|..#..|.#...",
    /* - */ ".....|.....|.....|#####|.....|.....|.....",
    /* . */ ".....|.....|.....|.....|.....|.##..|.##..",
    /* / */ ".....|....#|...#.|..#..|.#...|#....|.....",
    /* 0 */ ".###.|#...#|#..##|#.#.#|##..#|#...#|.###.",
    /* 1 */ "..#..|.##..|..#..|..#..|..#..|..#..|.###.",
    /* 2 */ ".###.|#...#|....#|...#.|..#..|.#...|#####",
    /* 3 */ "#####|...#.|..#..|...#.|....#|#...#|.###.",
    /* 4 */ "...#.|..##.|.#.#.|#..#.|#####|...#.|...#.",
    /* 5 */ "#####|#....|####.|....#|....#|#...#|.###.",
    /* 6 */ "..##.|.#...|#....|####.|#...#|#...#|.###.",
    /* 7 */ "#####|....#|...#.|..#..|.#...|.#...|.#...",
    /* 8 */ ".###.|#...#|#...#|.###.|#...#|#...#|.###.",
    /* 9 */ ".###.|#...#|#...#|.####|....#|...#.|.##..",
    /* : */ ".....|.##..|.##..|.....|.##..|.##..|.....",
    /* ; */ ".....|.##..|.##..|.....|.##..|.##..|..#..|.#...|.....",
    /* < */ "...#.|..#..|.#...|#....|.#...|..#..|...#.",
    /* = */ ".....|.....|#####|.....|#####|.....|.....",
    /* > */ ".#...|..#..|...#.|....#|...#.|..#..|.#...",
    /* ? */ ".###.|#...#|....#|...#.|..#..|.....|..#..",
    /* @ */ ".###.|#...#|....#|.##.#|#.#.#|#.#.#|.###.",
    /* A */ ".###.|#...#|#...#|#####|#...#|#...#|#...#",
    /* B */ "####.|#...#|#...#|####.|#...#|#...#|####.",
    /* C */ ".###.|#...#|#....|#....|#....|#...#|.###.",
    /* D */ "###..|#..#.|#...#|#...#|#...#|#..#.|###..",
    /* E */ "#####|#....|#....|####.|#....|#....|#####",
    /* F */ "#####|#....|#....|####.|#....|#....|#....",
    /* G */ ".###.|#...#|#....|#.###|#...#|#...#|.####",
    /* H */ "#...#|#...#|#...#|#####|#...#|#...#|#...#",
    /* I */ ".###.|..#..|..#..|..#..|..#..|..#..|.###.",
    /* J */ "..###|...#.|...#.|...#.|...#.|#..#.|.##..",
    /* K */ "#...#|#..#.|#.#..|##...|#.#..|#..#.|#...#",
    /* L */ "#....|#....|#....|#....|#....|#....|#####",
    /* M */ "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#",
    /* N */ "#...#|#...#|##..#|#.#.#|#..##|#...#|#...#",
    /* O */ ".###.|#...#|#...#|#...#|#...#|#...#|.###.",
    /* P */ "####.|#...#|#...#|####.|#....|#....|#....",
    /* Q */ ".###.|#...#|#...#|#...#|#.#.#|#..#.|.##.#",
    /* R */ "####.|#...#|#...#|####.|#.#..|#..#.|#...#",
    /* S */ ".####|#....|#....|.###.|....#|....#|####.",
    /* T */ "#####|..#..|..#..|..#..|..#..|..#..|..#..",
    /* U */ "#...#|#...#|#...#|#...#|#...#|#...#|.###.",
    /* V */ "#...#|#...#|#...#|#...#|#...#|.#.#.|..#..",
    /* W */ "#...#|#...#|#...#|#.#.#|#.#.#|#.#.#|.#.#.",
    /* X */ "#...#|#...#|.#.#.|..#..|.#.#.|#...#|#...#",
    /* Y */ "#...#|#...#|.#.#.|..#..|..#..|..#..|..#..",
    /* Z */ "#####|....#|...#.|..#..|.#...|#....|#####",
    /* [ */ ".###.|.#...|.#...|.#...|.#...|.#...|.###.",
    /* \ */ ".....|#....|.#...|..#..|...#.|....#|.....",
    /* ] */ ".###.|...#.|...#.|...#.|...#.|...#.|.###.",
    /* ^ */ "..#..|.#.#.|#...#|.....|.....|.....|.....",
    /* _ */ ".....|.....|.....|.....|.....|.....|.....|#####|.....",
    /* ` */ ".#...|..#..|...#.|.....|.....|.....|.....",
    /* a */ ".....|.....|.###.|....#|.####|#...#|.####",
    /* b */ "#....|#....|#.##.|##..#|#...#|#...#|####.",
    /* c */ ".....|.....|.###.|#....|#....|#...#|.###.",
    /* d */ "....#|....#|.##.#|#..##|#...#|#...#|.####",
    /* e */ ".....|.....|.###.|#...#|#####|#....|.###.",
    /* f */ "..##.|.#..#|.#...|###..|.#...|.#...|.#...",
    /* g */ ".....|.....|.####|#...#|#...#|#...#|.####|....#|.###.",
    /* h */ "#....|#....|#.##.|##..#|#...#|#...#|#...#",
    /* i */ "..#..|.....|.##..|..#..|..#..|..#..|.###.",
    /* j */ "...#.|.....|..##.|...#.|...#.|...#.|...#.|#..#.|.##..",
    /* k */ "#....|#....|#..#.|#.#..|##...|#.#..|#..#.",
    /* l */ ".##..|..#..|..#..|..#..|..#..|..#..|.###.",
    /* m */ ".....|.....|##.#.|#.#.#|#.#.#|#.#.#|#.#.#",
    /* n */ ".....|.....|#.##.|##..#|#...#|#...#|#...#",
    /* o */ ".....|.....|.###.|#...#|#...#|#...#|.###.",
    /* p */ ".....|.....|####.|#...#|#...#|#...#|####.|#....|#....",
    /* q */ ".....|.....|.####|#...#|#...#|#...#|.####|....#|....#",
    /* r */ ".....|.....|#.##.|##..#|#....|#....|#....",
    /* s */ ".....|.....|.####|#....|.###.|....#|####.",
    /* t */ ".#...|.#...|###..|.#...|.#...|.#..#|..##.",
    /* u */ ".....|.....|#...#|#...#|#...#|#..##|.##.#",
    /* v */ ".....|.....|#...#|#...#|#...#|.#.#.|..#..",
    /* w */ ".....|.....|#...#|#...#|#.#.#|#.#.#|.#.#.",
    /* x */ ".....|.....|#...#|.#.#.|..#..|.#.#.|#...#",
    /* y */ ".....|.....|#...#|#...#|#...#|#...#|.####|....#|.###.",
    /* z */ ".....|.....|#####|...#.|..#..|.#...|#####",
    /* { */ "...#.|..#..|..#..|.#...|..#..|..#..|...#.",
    /* | */ "..#..|..#..|..#..|..#..|..#..|..#..|..#..",
    /* } */ ".#...|..#..|..#..|...#.|..#..|..#..|.#...",
    /* ~ */ ".....|.....|.#...|#.#.#|...#.|.....|.....",
};

using Bitmap = std::array<std::array<bool, kGlyphW>, kGlyphH>;

// Parsed once; a malformed row is a programming error caught by the tests
// (every glyph must differ and have ink).
const std::array<Bitmap, 95>& bitmaps() {
  // The immediately invoked lambda fills the table on the first call only. Later calls return the
  // same parsed array.
  static const std::array<Bitmap, 95> table = [] {
    std::array<Bitmap, 95> t{};
    for (int i = 0; i < 95; ++i) {
      int row = 0, col = 0;
      // A '|' moves to the next row. Any other character fills the next column, and only '#'
      // counts as ink. Characters past kGlyphW in a row and rows past kGlyphH are dropped.
      // Seven-row glyphs leave rows 7 and 8 false, because t{} starts all-false.
      for (const char* p = kGlyphs[i]; *p && row < kGlyphH; ++p) {
        if (*p == '|') {
          ++row;
          col = 0;
        } else if (col < kGlyphW) {
          // For example, row ".#.#." sets columns 1 and 3 and leaves the other three clear.
          t[i][row][col++] = (*p == '#');
        }
      }
    }
    return t;
  }();
  return table;
}

}  // namespace

// This is printable ASCII. The table index is c - 32, so ' ' is entry 0 and '~' is entry 94.
bool hasGlyph(int c) { return c >= 32 && c <= 126; }

bool glyphPixel(int c, int col, int row) {
  // Out-of-range characters and coordinates read as blank. This lets glyphStrokes probe col - 1,
  // col + 1 and row + 1 at the edges without its own bounds checks.
  if (!hasGlyph(c) || col < 0 || col >= kGlyphW || row < 0 || row >= kGlyphH) return false;
  return bitmaps()[c - 32][row][col];
}

Shape glyphStrokes(int c, Vec2 origin, Vec2 cell, float radius) {
  // One shape over a list of segments (a dot is a segment of length 0): much
  // cheaper to evaluate than a union of separate capsules.
  std::vector<std::pair<Vec2, Vec2>> segments;
  // The centre of pixel (col, row) sits at origin plus col cells across and row cells down.
  auto at = [&](int col, int row) { return Vec2{origin.x + col * cell.x, origin.y + row * cell.y}; };
  for (int row = 0; row < kGlyphH; ++row) {
    for (int col = 0; col < kGlyphW; ++col) {
      if (!glyphPixel(c, col, row)) continue;
      // Links are looked for only to the right and downwards, so each pair of set neighbours is
      // joined once, from its upper or left end.
      bool joined = false;
      // Right and down neighbours, then diagonals where no orthogonal path
      // already joins the two dots.
      if (glyphPixel(c, col + 1, row)) segments.push_back({at(col, row), at(col + 1, row)}), joined = true;
      if (glyphPixel(c, col, row + 1)) segments.push_back({at(col, row), at(col, row + 1)}), joined = true;
      for (int dx : {-1, 1}) {
        // A diagonal is drawn only when both the side pixel and the pixel below are empty. For
        // example, (2,0) and (1,1) join only if (1,0) and (2,1) are clear, so an L-shaped corner
        // does not also get a chord.
        if (glyphPixel(c, col + dx, row + 1) && !glyphPixel(c, col + dx, row) && !glyphPixel(c, col, row + 1)) {
          segments.push_back({at(col, row), at(col + dx, row + 1)});
          joined = true;
        }
      }
      // A pixel with no link of its own becomes a zero-length segment, which is drawn as a disc of
      // the given radius at its centre.
      if (!joined) segments.push_back({at(col, row), at(col, row)});
    }
  }
  // A glyph with no ink, such as space or any code outside 32..126, gives a shape that is 1e9 away
  // everywhere and has an empty box.
  if (segments.empty()) return {[](Vec2) { return 1e9f; }, {0, 0, 0, 0}};
  // The box starts inverted so that the first endpoint sets it. Each endpoint is widened by the
  // radius so that the round ends fit inside.
  Box box{1e9f, 1e9f, -1e9f, -1e9f};
  for (const auto& s : segments)
    for (Vec2 p : {s.first, s.second})
      box = {std::min(box.x0, p.x - radius), std::min(box.y0, p.y - radius), std::max(box.x1, p.x + radius),
             std::max(box.y1, p.y + radius)};
  // Segments are captured by value, so the shape stays valid after this call returns. The distance
  // is the nearest segment's distance minus the radius, which is a union of capsules. Squared
  // distances are compared, and a single square root is taken at the end.
  return {[segments, radius](Vec2 p) {
            float best = 1e9f;
            for (const auto& s : segments) {
              Vec2 pa = p - s.first, ba = s.second - s.first;
              float len2 = dot(ba, ba);
              // h is the projection of p onto the segment, clamped to its ends. A zero-length dot
              // has len2 equal to 0, so h is 0 and the distance is measured to the point itself.
              float h = len2 > 0 ? clampf(dot(pa, ba) / len2, 0, 1) : 0;
              Vec2 q = pa - ba * h;
              best = std::min(best, dot(q, q));
            }
            // Example: segment (0,0)-(1,0), point (0,1) and radius 0.4 give h = 0 and a distance
            // of 1, so the result is 0.6, outside.
            return std::sqrt(best) - radius;
          },
          box};
}

// The last glyph starts at advance * (n - 1) and is kGlyphW cells wide. For example, "Hi" with
// advance 6 measures 6 + 5 = 11 cells.
float textCells(const std::string& text, float advance) {
  return text.empty() ? 0 : advance * (text.size() - 1) + kGlyphW;
}

Shape textStrokes(const std::string& text, Vec2 origin, Vec2 cell, float radius, float advance) {
  std::vector<Shape> parts;
  for (size_t i = 0; i < text.size(); ++i) {
    // A space adds no shape, but the position still advances, because each glyph is placed by its
    // index i.
    if (text[i] == ' ') continue;
    // The cast to unsigned char turns bytes above 127 into 128..255 rather than negative values.
    // Those codes have no glyph and give the empty shape.
    parts.push_back(glyphStrokes(static_cast<unsigned char>(text[i]), {origin.x + i * advance * cell.x, origin.y}, cell, radius));
  }
  // Empty or all-space text returns the empty shape directly instead of calling unite on an empty
  // list.
  if (parts.empty()) return {[](Vec2) { return 1e9f; }, {0, 0, 0, 0}};
  return unite(parts);
}

int pixelTextWidth(const std::string& text, int zoom) {
  // Each character takes 6 image pixels: 5 glyph columns plus a 1-pixel gap, and the trailing gap
  // is dropped. For example, "ab" at zoom 2 is (12 - 1) * 2 = 22. This pitch is fixed and does not
  // follow textStrokes' advance.
  return text.empty() ? 0 : static_cast<int>(text.size() * 6 - 1) * zoom;
}

void drawPixelText(Image& image, int x, int y, const std::string& text, Color c, int zoom) {
  for (size_t i = 0; i < text.size(); ++i) {
    int ch = static_cast<unsigned char>(text[i]);
    for (int row = 0; row < kGlyphH; ++row)
      for (int col = 0; col < kGlyphW; ++col)
        if (glyphPixel(ch, col, row))
          for (int zy = 0; zy < zoom; ++zy)
            for (int zx = 0; zx < zoom; ++zx) {
              // Each font pixel becomes a zoom-by-zoom block. Characters step 6 * zoom pixels
              // apart.
              int px = x + (static_cast<int>(i) * 6 + col) * zoom + zx, py = y + row * zoom + zy;
              // Clipping is done per pixel, so text may run off any edge of the image.
              if (px >= 0 && py >= 0 && px < image.width() && py < image.height()) image.set(px, py, c);
            }
  }
}

}  // namespace assets
