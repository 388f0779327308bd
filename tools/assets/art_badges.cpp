// The 64 badge icons: four rows of sixteen, each row one medal form and metal
// (bronze disc, silver shield, gold seal, crystal hexagon), each column one
// emblem (star, tank, bag, heart, bolt, crown, ...).
#include <string>

#include "art.h"
#include "pixel_font.h"

namespace assets {

namespace {

// Centre of the 64 x 64 badge frame; every medal form and most emblems are placed around it.
const Vec2 kC{32, 32};

// Form 0 is a disc of radius 25 whose rim rises and falls 24 times by up to 0.9 pixel. Form 1 is
// an eight-corner shield, form 2 a 16-point seal with radii 28 and 24, and any other form a
// hexagon of radius 23 grown outward by 4.
Shape medalShape(int form) {
  switch (form) {
    case 0:
      return bumpy(circle(kC, 25), [](Vec2 q) {  // milled edge
        Vec2 d = q - kC;
        return 0.9f * std::sin(24 * std::atan2(d.y, d.x));
      }, 1);
    case 1:
      return polygon({{10, 9}, {32, 4}, {54, 9}, {53, 32}, {46, 47}, {32, 59}, {18, 47}, {11, 32}});
    case 2: return polygon(starPoints(kC, 28, 24, 16));
    default: return grow(polygon(regularPoints(kC, 23, 6, 30)), 4);
  }
}

Shape tankEmblem(float s) {
  // A tank from above, facing up.
  return unite({rect(kC.x - 9 * s, kC.y - 9 * s, kC.x - 5 * s, kC.y + 10 * s, 1.5f * s),
                rect(kC.x + 5 * s, kC.y - 9 * s, kC.x + 9 * s, kC.y + 10 * s, 1.5f * s),
                rect(kC.x - 6 * s, kC.y - 7 * s, kC.x + 6 * s, kC.y + 9 * s, 1.5f * s), circle(kC + Vec2{0, 1 * s}, 4.6f * s),
                rect(kC.x - 1.4f * s, kC.y - 14 * s, kC.x + 1.4f * s, kC.y, 0.6f * s)});
}

// Centres the text on kC. Each character takes 6 cells, and the last one's 2-cell gap is dropped:
// "10" at cell 2.4 is (12 - 2) * 2.4 = 24 wide and starts at x = 20, with its top 3 cells above
// the centre.
Shape textEmblem(const std::string& text, float cell) {
  float w = (text.size() * 6 - 2) * cell;
  return textStrokes(text, {kC.x - w / 2, kC.y - 3 * cell}, {cell, cell}, 0.7f * cell);
}

// Indexes 0..14 each pick their own emblem; 15 and anything higher fall through to the gear.
Shape emblem(int index) {
  switch (index) {
    case 0: return symbol(Symbol::Star, kC, 1.5f);
    case 1: return tankEmblem(1.05f);
    case 2: return rect(kC.x - 10, kC.y - 9, kC.x + 10, kC.y + 9, 4.5f);  // a bag
    case 3: return heartShape(kC + Vec2{0, 1}, 24);
    case 4: return polygon({{35, 12}, {22, 34}, {31, 34}, {27, 52}, {42, 28}, {33, 28}});
    case 5: return polygon({{17, 42}, {15, 22}, {24, 31}, {32, 17}, {40, 31}, {49, 22}, {47, 42}});
    case 6: return unite({ring(kC, 12, 3), ring(kC, 5.5f, 3), circle(kC, 1.6f)});
    case 7: return symbol(Symbol::Trophy, kC, 1.45f);
    case 8:
      return unite(circle(kC + Vec2{0, 6}, 8),
                   polygon({{24, 38}, {26, 24}, {30, 28}, {32, 13}, {37, 25}, {40, 21}, {40, 38}}));
    case 9: return polygon(starPoints(kC, 16, 7, 8, 11));
    case 10:
      return unite({ring(kC, 12, 3), capsule(kC, kC + Vec2{0, -8}, 1.5f), capsule(kC, kC + Vec2{6, 0}, 1.5f)});
    case 11: return textEmblem("10", 2.4f);
    case 12: return textEmblem("100", 1.9f);
    case 13: return textEmblem("1ST", 1.9f);
    case 14: return symbol(Symbol::Check, kC, 1.5f);
    default: return symbol(Symbol::Gear, kC, 1.45f);
  }
}

}  // namespace

// Frame i gets form i / 16 and emblem i % 16, so frame 37 is the gold seal with emblem 5. The form
// indexes metals, so it must stay below 4.
void paintBadges(Sheet& sheet) {
  const Color metals[4] = {rgb(205, 127, 60), rgb(196, 200, 212), rgb(255, 200, 40), rgb(110, 200, 255)};
  for (int i = 0; i < sheet.count(); ++i) {
    Painter p = sheet.frame(i);
    int form = i / 16, index = i % 16;
    Color metal = metals[form];
    Shape medal = medalShape(form);
    // Only the bronze disc has ribbon tails; they are filled first so the disc covers their tops.
    if (form == 0) {  // ribbon tails behind the disc
      p.fill(polygon({{18, 40}, {26, 40}, {24, 62}, {19, 57}, {14, 60}}), rgb(200, 40, 50));
      p.fill(polygon({{38, 40}, {46, 40}, {50, 60}, {45, 57}, {40, 62}}), rgb(40, 80, 200));
    }
    dropShadow(p, medal, {1, 2}, 0.35f);
    // Layers go from back to front: shadow, a dark rim 1.5 wide, the metal body lit from the upper
    // left, then a pale ring 4 pixels inside the edge.
    p.fill(grow(medal, 1.5f), shade(metal, 0.3f));
    p.fill(medal, radial({22, 18}, 52, shade(metal, 1.45f), shade(metal, 0.62f)));
    p.fill(outline(grow(medal, -4), 1.2f), withAlpha(shade(metal, 1.5f), 0.7f));
    Shape mark = emblem(index);
    // A light copy shifted by (0.8, 1.2) shows below and right of the dark emblem, so the emblem
    // reads as pressed into the metal.
    p.fill(moved(mark, {0.8f, 1.2f}), withAlpha(shade(metal, 1.6f), 0.8f));
    p.fill(mark, shade(metal, 0.32f));
  }
}

}  // namespace assets
