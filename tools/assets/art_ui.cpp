// Interface pictures: the round icon buttons (pause, quit, resume, sound on and
// off, highlight ring, the small 1-2-3 badges...), the big menu buttons with
// the play button and its highlight, the iCade switch and the on-screen pad.
// Icons are light grey with dark symbols because the game tints them.
#include "art.h"
#include "pixel_font.h"

namespace assets {

namespace {
const Color kInk = rgb(30, 30, 38);
const Color kWhite{1, 1, 1, 1};
}  // namespace

// Builds the mark for sym centred on c, laid out on a grid of roughly -8..8 units (gear teeth and
// the crossed speaker reach 9) that s scales, so s 0.95 fits a 32-pixel icon and s 2.0 a 64-pixel
// button. An enum value that no case handles falls through to a circle of radius 1.
Shape symbol(Symbol sym, Vec2 c, float s) {
  // Maps grid units to points around c; with c (32, 32) and s 2, P(-8, -3) gives (16, 26).
  auto P = [&](float x, float y) { return c + Vec2{x * s, y * s}; };
  // Moves the glyph origin back two cells across and three down so the character sits on c, the
  // same centring numberBadge and padButton use; the stroke width grows with the cell size.
  auto glyph = [&](char ch, float size) {
    return glyphStrokes(ch, P(-2 * size, -3 * size), {size * s, size * s}, 0.62f * size * s);
  };
  // Built before the switch because SoundOn and SoundOff both start from it; its flat face is at x
  // -8 and its cone opens to x 0.
  Shape speaker = polygon({P(-8, -3), P(-4.5f, -3), P(0, -7.5f), P(0, 7.5f), P(-4.5f, 3), P(-8, 3)});
  switch (sym) {
    // Two rounded bars with a gap of 3.6 grid units between them.
    case Symbol::Pause: return unite(rect(c.x - 5.5f * s, c.y - 7 * s, c.x - 1.8f * s, c.y + 7 * s, 1 * s),
                                     rect(c.x + 1.8f * s, c.y - 7 * s, c.x + 5.5f * s, c.y + 7 * s, 1 * s));
    case Symbol::Cross: return unite(capsule(P(-5.5f, -5.5f), P(5.5f, 5.5f), 2 * s), capsule(P(5.5f, -5.5f), P(-5.5f, 5.5f), 2 * s));
    case Symbol::Home: return unite(polygon({P(0, -8), P(8, 0), P(-8, 0)}), rect(c.x - 5.5f * s, c.y - 1 * s, c.x + 5.5f * s, c.y + 7 * s, 0.8f * s));
    // Growing the triangle by 1.2 units rounds its corners and makes it heavier.
    case Symbol::Play: return grow(polygon({P(-3.6f, -6.4f), P(7, 0), P(-3.6f, 6.4f)}), 1.2f * s);
    case Symbol::SoundOn:
      // Two arcs share a centre just right of the speaker's mouth; the inner one has radius 4.2
      // and the outer 8, both 1.7 thick.
      return unite({speaker, arc(P(0.5f, 0), 4.2f * s, 55, 125, 1.7f * s), arc(P(0.5f, 0), 8 * s, 50, 130, 1.7f * s)});
    case Symbol::SoundOff:
      // Replaces the sound waves with a cross of two capsules to the right of the speaker.
      return unite({speaker, capsule(P(3.5f, -3.5f), P(9, 3.5f), 1.3f * s), capsule(P(9, -3.5f), P(3.5f, 3.5f), 1.3f * s)});
    case Symbol::Note:
      return unite({ellipse(P(-2.5f, 5), {3.6f * s, 2.7f * s}), rect(c.x + 0.2f * s, c.y - 8 * s, c.x + 1.9f * s, c.y + 5 * s),
                    capsule(P(1, -7.5f), P(6, -3.5f), 1.2f * s)});
    case Symbol::Restart: {
      // A clockwise arc with its arrow head at the end, pointing onwards.
      Vec2 end = c + rotated({0, -6 * s}, 320), along = rotated({1, 0}, 320), out = rotated({0, -1}, 320);
      // end is the top point of the circle, (0, -6s), turned 320 degrees, and along and out are
      // unit vectors turned by the same angle. The triangle's tip lies 4.5s ahead along the path
      // and its base corners 3.8s to either side, 1.2s back, so the head straddles the arc's end.
      return unite(arc(c, 6 * s, 60, 320, 2.4f * s),
                   polygon({end + along * (4.5f * s), end + out * (3.8f * s) - along * (1.2f * s), end - out * (3.8f * s) - along * (1.2f * s)}));
    }
    case Symbol::Gear: {
      // The list starts with the hub, radius 6.2, and the teeth are added to it.
      std::vector<Shape> teeth{circle(c, 6.2f * s)};
      // Each tooth runs from 9 to 4 units above the centre, so it overlaps the hub, and is turned
      // i times 45 degrees about c, giving eight teeth.
      for (int i = 0; i < 8; ++i) teeth.push_back(turned(rect(c.x - 1.6f * s, c.y - 9 * s, c.x + 1.6f * s, c.y - 4 * s, 0.5f * s), c, i * 45.0f));
      // The axle hole, radius 2.6, is cut after the union so it goes through hub and teeth alike.
      return subtract(unite(teeth), circle(c, 2.6f * s));
    }
    // Five points with outer radius 8.5 and inner 3.6, grown by 0.5 to soften the tips.
    case Symbol::Star: return grow(polygon(starPoints(c, 8.5f * s, 3.6f * s, 5)), 0.5f * s);
    case Symbol::Trophy:
      // The circle around (0, -4) spans y -11 to 3, and the rectangle keeps y -7 to 4, so the cup
      // has a flat rim at -7 and a round bottom; two rings form the handles, then a stem and a
      // rounded base.
      return unite({intersect(circle(P(0, -4), 7 * s), rect(c.x - 8 * s, c.y - 7 * s, c.x + 8 * s, c.y + 4 * s)),
                    ring(P(-6.5f, -3), 2.6f * s, 1.4f * s), ring(P(6.5f, -3), 2.6f * s, 1.4f * s),
                    rect(c.x - 1.3f * s, c.y + 2 * s, c.x + 1.3f * s, c.y + 6 * s), rect(c.x - 5 * s, c.y + 5.5f * s, c.x + 5 * s, c.y + 8 * s, 0.8f * s)});
    case Symbol::Question: return glyph('?', 2.3f);
    case Symbol::Back:
      return unite(polygon({P(-8, 0), P(-1.5f, -6.5f), P(-1.5f, 6.5f)}), rect(c.x - 3 * s, c.y - 2.4f * s, c.x + 7.5f * s, c.y + 2.4f * s, 1 * s));
    case Symbol::Menu:
      return unite({rect(c.x - 7 * s, c.y - 6.5f * s, c.x + 7 * s, c.y - 3.5f * s, 1.2f * s), rect(c.x - 7 * s, c.y - 1.5f * s, c.x + 7 * s, c.y + 1.5f * s, 1.2f * s),
                    rect(c.x - 7 * s, c.y + 3.5f * s, c.x + 7 * s, c.y + 6.5f * s, 1.2f * s)});
    case Symbol::Info: return unite(circle(P(0, -6), 1.8f * s), rect(c.x - 1.6f * s, c.y - 2.5f * s, c.x + 1.6f * s, c.y + 7.5f * s, 0.8f * s));
    case Symbol::Plus: return unite(rect(c.x - 7 * s, c.y - 1.8f * s, c.x + 7 * s, c.y + 1.8f * s, 1 * s), rect(c.x - 1.8f * s, c.y - 7 * s, c.x + 1.8f * s, c.y + 7 * s, 1 * s));
    case Symbol::Minus: return rect(c.x - 7 * s, c.y - 1.8f * s, c.x + 7 * s, c.y + 1.8f * s, 1 * s);
    case Symbol::Check: return polyline({P(-6.5f, 0.5f), P(-2, 5.5f), P(7, -5.5f)}, 2 * s);
    case Symbol::ArrowUp: return unite(polygon({P(0, -8), P(7, -1), P(-7, -1)}), rect(c.x - 2.5f * s, c.y - 2 * s, c.x + 2.5f * s, c.y + 7.5f * s, 0.8f * s));
  }
  // Fallback for a Symbol value that none of the cases return for.
  return circle(c, 1);
}

namespace {


// Light disc with a dark rim; the game tints it.
void iconDisc(Painter& p, Vec2 c, float r) {
  // Layer order matters: shadow, then a rim from the disc grown by 1.2, then the lit face on top,
  // so only a 1.2-pixel ink ring shows.
  Shape disc = circle(c, r);
  dropShadow(p, disc, {0.6f, 1.0f}, 0.35f);
  p.fill(grow(disc, 1.2f), kInk);
  // The gradient centre sits up and to the left, 0.35r across and 0.45r up, with radius 1.6r, so
  // the face goes from white there to grey at the lower right.
  p.fill(disc, radial(c + Vec2{-r * 0.35f, -r * 0.45f}, r * 1.6f, rgb(255, 255, 255), rgb(160, 160, 168)));
  // A thin gloss arc at 0.78r, 0.12r thick, at 80% white.
  p.fill(arc(c, r * 0.78f, -60, 50, r * 0.12f), Color{1, 1, 1, 0.8f});
}

// Icons are 32 by 32 logical pixels: a disc of radius 13.2 at the frame centre with the symbol at
// scale 0.95.
void iconWithSymbol(Painter& p, Symbol sym) {
  const Vec2 c{16, 16};
  iconDisc(p, c, 13.2f);
  Shape mark = symbol(sym, c, 0.95f);
  // Drawn before the ink copy, so only the 0.7-pixel strip below the mark stays visible.
  p.fill(moved(mark, {0, 0.7f}), Color{1, 1, 1, 0.6f});  // embossed lower edge
  p.fill(mark, kInk);
}

// A smaller disc of radius 8.5 carrying one character instead of a symbol.
void numberBadge(Painter& p, char digit) {
  const Vec2 c{16, 16};
  Shape disc = circle(c, 8.5f);
  p.fill(grow(disc, 1.1f), kInk);
  p.fill(disc, radial(c + Vec2{-3, -3}, 12, rgb(255, 255, 255), rgb(190, 190, 196)));
  const float cell = 1.55f;
  // The cells are 1.55 pixels and the origin goes back two cells across and three down to centre
  // the digit on the disc.
  p.fill(glyphStrokes(digit, c + Vec2{-2 * cell, -3 * cell}, {cell, cell}, 0.8f), kInk);
}

// The big glossy buttons of the menu (64 x 64).
void bigButton(Painter& p, Color base, Symbol sym, bool withSymbol = true) {
  // Buttons are 64 by 64 logical pixels with a disc of radius 27.5.
  const Vec2 c{32, 32};
  Shape disc = circle(c, 27.5f);
  dropShadow(p, disc, {1.2f, 2.2f}, 0.4f);
  p.fill(grow(disc, 2.2f), kInk);
  p.fill(disc, radial(c + Vec2{-8, -10}, 44, shade(base, 1.35f), shade(base, 0.6f)));
  p.fill(outline(grow(disc, -2.5f), 1.6f), withAlpha(shade(base, 1.5f), 0.6f));
  if (withSymbol) {
    // Scale 2 makes the mark about 32 pixels across; it is drawn three times: a 30% black shadow
    // shifted down and right, an ink outline grown by 2, then the white mark.
    Shape mark = symbol(sym, c, 2.0f);
    p.fill(moved(grow(mark, 2.0f), {0.8f, 1.6f}), Color{0, 0, 0, 0.3f});
    p.fill(grow(mark, 2.0f), kInk);
    p.fill(mark, kWhite);
  }
  // The sheen is an ellipse above the centre clipped to the disc, fading from 50% white 23 pixels
  // above the centre to clear 4 pixels above it.
  p.fill(intersect(ellipse(c + Vec2{0, -13}, {18, 10}), disc), linear(c + Vec2{0, -23}, Color{1, 1, 1, 0.5f}, c + Vec2{0, -4}, Color{1, 1, 1, 0}));
}

// A key of the on-screen pad (32 x 32).
void padKey(Painter& p, Symbol sym, float turn, bool pressed) {
  // Keys are rounded squares from 3 to 29 with corner radius 6 in a 32-pixel frame.
  const Vec2 c{16, 16};
  Shape key = rect(3, 3, 29, 29, 6);
  // A pressed key has no shadow and, below, a blue face with a white symbol instead of grey with
  // ink.
  if (!pressed) dropShadow(p, key, {0.8f, 1.4f}, 0.4f);
  p.fill(grow(key, 1.2f), kInk);
  p.fill(key, pressed ? linear({0, 3}, rgb(150, 210, 255), {0, 29}, rgb(70, 140, 220))
                      : linear({0, 3}, rgb(236, 236, 242), {0, 29}, rgb(150, 150, 160)));
  // turn rotates the symbol about the key centre, so one arrow serves all four directions.
  p.fill(turned(symbol(sym, c, 1.0f), c, turn), pressed ? kWhite : kInk);
}

// Pad buttons are a coloured disc of radius 13 with a white letter in 2-pixel cells.
void padButton(Painter& p, Color base, char letter) {
  const Vec2 c{16, 16};
  Shape disc = circle(c, 13);
  dropShadow(p, disc, {0.8f, 1.4f}, 0.4f);
  p.fill(grow(disc, 1.2f), kInk);
  p.fill(disc, radial(c + Vec2{-4, -5}, 20, shade(base, 1.4f), shade(base, 0.65f)));
  const float cell = 2.0f;
  p.fill(glyphStrokes(letter, c + Vec2{-2 * cell, -3 * cell}, {cell, cell}, 1.1f), kWhite);
}

}  // namespace

// Sixteen 32-pixel frames; frame 6 and frames 8 to 10 take their own branches below, and every
// other frame draws the disc with symbols[i].
void paintIcons(Sheet& sheet) {
  const Symbol symbols[16] = {Symbol::Pause, Symbol::Cross, Symbol::Home, Symbol::Play, Symbol::SoundOn, Symbol::SoundOff,
                              Symbol::Pause /* 6: ring */, Symbol::Note, Symbol::Pause /* 8..10: badges */, Symbol::Pause,
                              Symbol::Pause, Symbol::Restart, Symbol::Gear, Symbol::Star, Symbol::Trophy, Symbol::Question};
  for (int i = 0; i < 16; ++i) {
    Painter p = sheet.frame(i);
    if (i == 6) {  // highlight ring that frames a button drawn under it
      const Vec2 c{16, 16};
      // A wide faint ring under a narrow solid one gives a soft halo around a crisp line at radius
      // 14.
      p.fill(ring(c, 14.0f, 4.5f), Color{1, 1, 1, 0.3f});
      p.fill(ring(c, 14.0f, 2.2f), kWhite);
    } else if (i >= 8 && i <= 10) {
      // Frames 8, 9 and 10 get the digits '1', '2' and '3'.
      numberBadge(p, static_cast<char>('1' + i - 8));
    } else {
      iconWithSymbol(p, symbols[i]);
    }
  }
}

// Fifteen coloured buttons followed by the play highlight in frame 15.
void paintButtons(Sheet& sheet) {
  struct Look {
    Color base;
    Symbol sym;
  };
  const Look looks[15] = {
      {rgb(150, 150, 160), Symbol::Play}, {rgb(60, 196, 70), Symbol::Play},    {rgb(60, 120, 220), Symbol::Pause},
      {rgb(240, 140, 40), Symbol::Back},  {rgb(40, 170, 170), Symbol::Restart}, {rgb(110, 110, 130), Symbol::Menu},
      {rgb(60, 196, 70), Symbol::SoundOn}, {rgb(160, 80, 210), Symbol::Note},   {rgb(240, 190, 30), Symbol::Star},
      {rgb(220, 170, 40), Symbol::Trophy}, {rgb(60, 120, 220), Symbol::Info},   {rgb(110, 110, 130), Symbol::Question},
      {rgb(60, 196, 70), Symbol::Plus},    {rgb(220, 60, 50), Symbol::Minus},   {rgb(60, 196, 70), Symbol::Check},
  };
  for (int i = 0; i < 15; ++i) {
    Painter p = sheet.frame(i);
    // Frame 0 is drawn without its symbol; every other frame shows looks[i].sym.
    bigButton(p, looks[i].base, looks[i].sym, i != 0);
  }
  // 15: the highlight laid over the play button: a bright rim and a sheen.
  Painter p = sheet.frame(15);
  const Vec2 c{32, 32};
  // A wide, faint yellow halo at radius 29.5, then a bright line at 29, then a sheen clipped to
  // radius 26.
  p.fill(ring(c, 29.5f, 6), Color{1, 1, 0.6f, 0.35f});
  p.fill(ring(c, 29.0f, 2.4f), rgb(255, 255, 200));
  p.fill(intersect(ellipse(c + Vec2{-6, -14}, {14, 7}), circle(c, 26)), Color{1, 1, 1, 0.55f});
}

// Frame 0 is the switch off and frame 1 on; the loop index doubles as the state.
void paintICade(Sheet& sheet) {
  for (int on = 0; on <= 1; ++on) {
    Painter p = sheet.frame(on);
    Shape panel = rect(5, 5, 59, 59, 10);
    dropShadow(p, panel, {1, 2}, 0.4f);
    p.fill(grow(panel, 1.5f), kInk);
    p.fill(panel, linear({0, 5}, rgb(80, 80, 96), {0, 59}, rgb(40, 40, 52)));
    // Arcade stick.
    p.fill(ellipse({32, 29}, {12, 4}), rgb(20, 20, 26));
    p.fill(capsule({32, 28}, {32, 15}, 2), rgb(190, 190, 200));
    // The stick's ball is bright red when on and a dull brownish red when off.
    Color ball = on ? rgb(255, 60, 50) : rgb(130, 70, 70);
    p.fill(circle({32, 13}, 6.5f), radial({30, 10.5f}, 9, shade(ball, 1.5f), shade(ball, 0.7f)));
    // Slide switch: knob left = off, right = on.
    Shape track = rect(13, 40, 51, 54, 7);
    p.fill(grow(track, 1.2f), kInk);
    p.fill(track, on ? linear({0, 40}, rgb(110, 240, 120), {0, 54}, rgb(40, 160, 60)) : solid(rgb(96, 96, 106)));
    // The knob sits at x 44 on the right when on and at x 20 on the left when off.
    Vec2 knob{on ? 44.0f : 20.0f, 47};
    p.fill(circle(knob, 6.2f), kInk);
    p.fill(circle(knob, 5.2f), radial(knob + Vec2{-2, -2}, 8, rgb(255, 255, 255), rgb(180, 180, 190)));
    const std::string label = on ? "ON" : "OFF";
    const float cell = 0.95f;
    // Each character advances 6 cells, less 2 at the end, so "ON" is (12 - 2) * 0.95 = 9.5 pixels
    // wide and "OFF" (18 - 2) * 0.95 = 15.2.
    float w = (label.size() * 6 - 2) * cell;
    // The label is centred on the side the knob leaves free: at 28 when on, so "ON" starts at
    // 23.25, and at 36 when off.
    float x = on ? 28 - w / 2 : 36 - w / 2;
    // Dark green text reads on the green track, light grey on the grey one.
    p.fill(textStrokes(label, {x, 44.2f}, {cell, cell}, 0.55f), on ? rgb(20, 70, 30) : rgb(220, 220, 230));
  }
}

// Sixteen 32-pixel frames: the base, four released keys, four pressed keys, the thumb knob, four
// lettered buttons, a throw button and a pause key.
void paintPad(Sheet& sheet) {
  const Vec2 c{16, 16};
  {
    Painter p = sheet.frame(0);  // the pad's base
    p.fill(circle(c, 15), Color{0.1f, 0.1f, 0.15f, 0.55f});
    p.fill(ring(c, 14.2f, 1.4f), Color{1, 1, 1, 0.6f});
    Shape cross = unite(rect(12, 4, 20, 28, 2), rect(4, 12, 28, 20, 2));
    p.fill(cross, Color{1, 1, 1, 0.25f});
  }
  // The up arrow turned by these angles gives up, down, left and right; frames 1 to 4 are released
  // and 5 to 8 pressed, in the same order.
  const float turns[4] = {0, 180, 270, 90};  // up, down, left, right
  for (int i = 0; i < 4; ++i) {
    Painter p = sheet.frame(1 + i);
    padKey(p, Symbol::ArrowUp, turns[i], false);
    Painter q = sheet.frame(5 + i);
    padKey(q, Symbol::ArrowUp, turns[i], true);
  }
  {
    Painter p = sheet.frame(9);  // thumb knob
    p.fill(circle(c, 10), radial(c + Vec2{-3, -4}, 14, rgb(250, 250, 255), rgb(120, 120, 132)));
    p.fill(ring(c, 10, 1.2f), kInk);
  }
  // Colours and letters pair by index: A green, B red, X blue, Y yellow, in frames 10 to 13.
  const Color colors[4] = {rgb(60, 190, 70), rgb(220, 60, 50), rgb(60, 110, 220), rgb(240, 190, 30)};
  const char letters[4] = {'A', 'B', 'X', 'Y'};
  for (int i = 0; i < 4; ++i) {
    Painter p = sheet.frame(10 + i);
    padButton(p, colors[i], letters[i]);
  }
  {
    // Unlike padButton, this disc has no drop shadow.
    Painter p = sheet.frame(14);  // throw: a big red button with an up arrow
    Shape disc = circle(c, 14);
    p.fill(grow(disc, 1.2f), kInk);
    p.fill(disc, radial(c + Vec2{-4, -5}, 22, rgb(255, 120, 100), rgb(170, 20, 20)));
    p.fill(symbol(Symbol::ArrowUp, c, 1.0f), kWhite);
  }
  {
    Painter p = sheet.frame(15);
    // Frame 15 is a released key with the pause bars, not turned.
    padKey(p, Symbol::Pause, 0, false);
  }
}

}  // namespace assets
