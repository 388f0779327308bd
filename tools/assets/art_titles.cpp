// Title pictures: the three-layer menu backdrop (plus a spare field texture),
// the "ZORBLAT" logo and the studio mark shown while loading. The backdrop
// layers are drawn large (scale 2 to 4), so they keep to soft shapes.
#include "art.h"
#include "pixel_font.h"

namespace assets {

namespace {

// Side view of a tank for the menu's foreground; faces right unless flipped.
void paintSideTank(Painter& p, Vec2 at, float s, Color body, bool faceLeft) {
  // The design units are scaled by s, and X mirrors them about at.x when facing left. The point at
  // is the centre of the track, which spans y -3..3.
  auto X = [&](float x) { return at.x + (faceLeft ? -x : x) * s; };
  auto P = [&](float x, float y) { return Vec2{X(x), at.y + y * s}; };
  const Color ink = rgb(20, 16, 24);
  Shape barrel = capsule(P(2, -9.5f), P(15, -12.5f), 1.1f * s);
  // A circle clipped to the band y -13..-6 leaves a dome that sits on the hull's top edge at -6.
  Shape turret = intersect(circle(P(-1, -6), 6.2f * s), rect(at.x - 20 * s, at.y - 13 * s, at.x + 20 * s, at.y - 6 * s));
  Shape hull = polygon({P(-12, -6), P(11, -6), P(14, -2), P(-14, -2)});
  Shape track = rect(at.x - 14 * s, at.y - 3 * s, at.x + 14 * s, at.y + 3 * s, 3 * s);
  // Parts are filled barrel, turret, hull, track, so each covers the base of the one before.
  dropShadow(p, track, {0, 1.5f * s}, 0.35f);
  fillOutlined(p, barrel, solid(rgb(90, 92, 100)), ink, 0.8f * s);
  fillOutlined(p, turret, litFrom(body, turret, 0.6f), ink, 0.8f * s);
  fillOutlined(p, hull, litFrom(body, hull, 0.6f), ink, 0.8f * s);
  fillOutlined(p, track, solid(rgb(54, 54, 60)), ink, 0.8f * s);
  // Five road wheels along the track's centre line, 5.2 apart.
  for (int i = -2; i <= 2; ++i) p.fill(circle(P(i * 5.2f, 0), 1.9f * s), rgb(130, 130, 138));
}

void paintSky(Painter& p) {
  // The sky turns from warm to violet within 0.35 of 180, about 63 pixels from the sun at (128,
  // 142), then from violet to night by 180.
  const Vec2 c{128, 142};
  p.flood([c](Vec2 q, float) {
    float r = length(q - c) / 180.0f;
    Color warm = rgb(255, 150, 92), violet = rgb(104, 38, 120), night = rgb(18, 18, 66);
    return r < 0.35f ? mix(warm, violet, r / 0.35f) : mix(violet, night, clampf((r - 0.35f) / 0.65f, 0, 1));
  });
  // 18 rays 20 degrees apart, each 11 degrees wide, at 0.09 alpha.
  for (int i = 0; i < 18; ++i) {  // sun rays
    float a = i * 20.0f;
    p.fill(polygon({c, c + rotated({0, -400}, a - 5.5f), c + rotated({0, -400}, a + 5.5f)}), Color{1, 0.9f, 0.8f, 0.09f});
  }
  Rng rng(404);
  // Fade is 0 within 70 pixels of the sun and full beyond 140, so no star is drawn near it.
  for (int i = 0; i < 90; ++i) {  // stars, only where the sky is dark
    Vec2 at{rng.range(0, 256), rng.range(0, 256)};
    float fade = smoothstep(70, 140, length(at - c));
    if (fade > 0) p.fill(circle(at, rng.range(0.5f, 1.2f)), Color{1, 1, 0.9f, fade});
  }
  // A glow of radius 64 under the sun's disc of radius 26.
  p.fill(circle(c, 64), radial(c, 64, Color{1, 0.95f, 0.75f, 0.9f}, Color{1, 0.8f, 0.5f, 0}));
  p.fill(circle(c, 26), radial(c + Vec2{-6, -6}, 34, rgb(255, 252, 226), rgb(255, 214, 120)));
}

void paintForeground(Painter& p) {
  // Rolling ground along the bottom; everything above is clear.
  std::vector<Vec2> edge;
  // Edge points every 4 pixels from x -4 to 260 so the ground runs past both sides; the two
  // closing points lie below the frame.
  for (int x = -4; x <= 260; x += 4) edge.push_back({float(x), 190 + 5 * std::sin(x * 0.045f) + 3 * std::sin(x * 0.13f + 1)});
  edge.push_back({260, 260});
  edge.push_back({-4, 260});
  Shape ground = polygon(edge);
  p.fill(ground, [](Vec2 q, float d) {
    float n = fractalNoise(q * 0.12f, 71, 3);
    Color c = mix(rgb(70, 128, 52), rgb(30, 58, 30), clampf((q.y - 185) / 60, 0, 1));
    c = shade(c, 0.85f + 0.3f * n);
    // Lighter by up to 35% within 3 pixels of the ground's edge.
    return shade(c, 1 + 0.35f * smoothstep(-3.0f, 0.0f, d));  // sunlit rim
  });
  Rng rng(88);
  for (int i = 0; i < 40; ++i) {  // grass tufts on the rim
    float x = rng.range(0, 256);
    // The same curve as the ground's edge, 1 lower, so each three-blade tuft stands on the rim;
    // blades are 3 to 6 tall.
    float y = 190 + 5 * std::sin(x * 0.045f) + 3 * std::sin(x * 0.13f + 1) + 1;
    for (int b = -1; b <= 1; ++b)
      p.fill(polygon({{x + b * 1.6f - 0.8f, y}, {x + b * 1.6f + 0.8f, y}, {x + b * 2.6f, y - rng.range(3, 6)}}), rgb(120, 190, 80));
  }
  // The player's yellow tank stands left, facing right; a red one stands right, facing left.
  paintSideTank(p, {70, 201}, 1.15f, tankColor(1), false);
  paintSideTank(p, {196, 204}, 1.0f, tankColor(2), true);
  for (Vec2 at : {Vec2{120, 212}, Vec2{142, 220}}) {  // resting bags
    Shape bag = rect(at.x - 5, at.y - 3.2f, at.x + 5, at.y + 3.2f, 2.6f);
    fillOutlined(p, bag, litFrom(rgb(206, 160, 98), bag), rgb(70, 44, 22), 0.7f);
  }
}

void paintMidLayer(Painter& p) {
  // Planet with a ring.
  const Vec2 planet{62, 72};
  // The ring is split at the planet's centre height: the back half is filled before the planet and
  // the front half after it, both turned -18 about the planet.
  Shape ringBack = intersect(outline(ellipse(planet, {44, 10}), 3.5f), rect(0, 0, 256, planet.y));
  Shape ringFront = intersect(outline(ellipse(planet, {44, 10}), 3.5f), rect(0, planet.y, 256, 256));
  p.fill(turned(ringBack, planet, -18), rgb(230, 190, 255, 0.7f));
  p.fill(circle(planet, 25), radial(planet + Vec2{-9, -9}, 38, rgb(255, 170, 200), rgb(120, 50, 140)));
  p.fill(turned(ringFront, planet, -18), rgb(240, 210, 255, 0.9f));
  // Soft clouds.
  for (Vec2 at : {Vec2{186, 58}, Vec2{132, 118}, Vec2{40, 150}}) {
    Shape cloud = unite({circle(at + Vec2{-14, 2}, 9), circle(at, 13), circle(at + Vec2{14, 3}, 8), rect(at.x - 22, at.y + 2, at.x + 22, at.y + 11, 5)});
    // A dark copy offset by (2, 3) under each cloud.
    p.fill(moved(cloud, {2, 3}), rgb(60, 20, 90, 0.3f));
    p.fill(cloud, linear(at + Vec2{0, -13}, rgb(255, 236, 250, 0.95f), at + Vec2{0, 11}, rgb(220, 170, 230, 0.9f)));
  }
  // Far mesas along the bottom, fading out at the sides.
  std::vector<Vec2> mesas{{0, 256}};
  // 13 tops, 21.3 apart, reach x = 255.6; the first and last points close the shape along the
  // bottom.
  const float heights[] = {212, 198, 198, 214, 206, 186, 186, 208, 216, 200, 200, 214, 222};
  for (int i = 0; i < 13; ++i) mesas.push_back({i * 21.3f, heights[i]});
  mesas.push_back({256, 256});
  p.fill(polygon(mesas), linear({0, 186}, rgb(92, 50, 120), {0, 256}, rgb(40, 24, 70)));
  // Alpha rises over the first 40 pixels and falls over the last 40.
  p.fadeAlpha([](Vec2 q) { return smoothstep(0, 40, q.x) * smoothstep(256, 216, q.x); });
}

void paintFieldTexture(Painter& p) {
  p.flood([](Vec2 q, float) {
    float n = fractalNoise(q * 0.05f, 5, 4);
    return shade(rgb(62, 112, 52), 0.75f + 0.5f * n);
  });
  for (float y : {60.0f, 180.0f}) {  // old track marks
    // Two pairs of mark rows, 14 apart, with a mark every 6 pixels across.
    for (float x = 0; x < 256; x += 6) {
      p.fill(rect(x, y, x + 3, y + 4), rgb(40, 60, 30, 0.5f));
      p.fill(rect(x, y + 14, x + 3, y + 18), rgb(40, 60, 30, 0.5f));
    }
  }
}

}  // namespace

// Frame order: sky, foreground, mid layer, field texture.
void paintBackdrop(Sheet& sheet) {
  {
    Painter p = sheet.frame(0);
    paintSky(p);
  }
  {
    Painter p = sheet.frame(1);
    paintForeground(p);
  }
  {
    Painter p = sheet.frame(2);
    paintMidLayer(p);
  }
  {
    Painter p = sheet.frame(3);
    paintFieldTexture(p);
  }
}

void paintLogo(Sheet& sheet) {
  Painter p = sheet.frame(0);
  const std::string title = "ZORBLAT";
  const Vec2 cell{5.6f, 8.0f};
  const float r = 3.0f;
  // The title is (7 * 6 - 2) * 5.6 = 224 wide, so it starts at x 16.
  const Vec2 origin{(256 - (title.size() * 6 - 2) * cell.x) / 2, 20};
  Shape text = textStrokes(title, origin, cell, r);
  // Seven copies stepped down and right by (0.55, 0.8), farthest first, give the letters depth.
  for (int k = 7; k >= 1; --k) p.fill(moved(grow(text, 2.2f), {k * 0.55f, k * 0.8f}), rgb(96, 30, 40));
  p.fill(grow(text, 2.4f), rgb(30, 10, 36));
  // The gradient runs from the strokes' top to their bottom: six cell rows plus the stroke radius.
  p.fill(text, linear({0, origin.y - r}, rgb(255, 246, 150), {0, origin.y + 6 * cell.y + r}, rgb(255, 120, 20)));
  // Thin strokes shifted up and left add a highlight.
  p.fill(textStrokes(title, origin + Vec2{-0.6f, -0.9f}, cell, 0.9f), Color{1, 1, 1, 0.55f});

  // Subtitle on a ribbon.
  const std::string sub = "TANKS & BAGS";
  const Vec2 subCell{1.9f, 1.9f};
  // The subtitle is (12 * 6 - 2) * 1.9 = 133 wide; the ribbon reaches 14 past each end with
  // notches 8 deep at y 97.
  const float subW = (sub.size() * 6 - 2) * subCell.x;
  Shape ribbon = polygon({{128 - subW / 2 - 14, 88}, {128 + subW / 2 + 14, 88}, {128 + subW / 2 + 6, 97},
                          {128 + subW / 2 + 14, 106}, {128 - subW / 2 - 14, 106}, {128 - subW / 2 - 6, 97}});
  dropShadow(p, ribbon, {1.5f, 2}, 0.4f);
  fillOutlined(p, ribbon, litFrom(rgb(40, 150, 210), ribbon), rgb(16, 30, 60), 1.2f);
  p.fill(textStrokes(sub, {128 - subW / 2, 91.3f}, subCell, 0.8f), rgb(255, 255, 255));
}

void paintStudioLogo(Sheet& sheet) {
  Painter p = sheet.frame(0);
  const Vec2 c{128, 128};
  // A hexagon of radius 96 grown outward by 12.
  Shape plate = grow(polygon(regularPoints(c, 96, 6, 30)), 12);
  dropShadow(p, plate, {4, 6}, 0.4f);
  p.fill(grow(plate, 4), rgb(16, 22, 40));
  p.fill(plate, radial({104, 92}, 150, rgb(60, 214, 196), rgb(18, 64, 110)));
  p.fill(outline(grow(plate, -7), 3), Color{1, 1, 1, 0.8f});
  // Orbit behind and in front of the mark.
  Shape orbit = turned(outline(ellipse({128, 100}, {78, 22}), 5), {128, 100}, -14);
  p.fill(intersect(orbit, rect(0, 0, 256, 100)), rgb(255, 200, 60, 0.9f));
  Shape vee = polyline({{80, 52}, {128, 142}, {176, 52}}, 15);
  dropShadow(p, vee, {3, 4}, 0.35f);
  p.fill(grow(vee, 3), rgb(16, 22, 40));
  p.fill(vee, linear({0, 40}, rgb(255, 255, 255), {0, 150}, rgb(200, 230, 240)));
  p.fill(intersect(orbit, rect(0, 100, 256, 256)), rgb(255, 210, 80));
  const std::string name = "VEXO";
  const Vec2 cell{5.2f, 5.2f};
  // "VEXO" is (4 * 6 - 2) * 5.2 = 114.4 wide, centred on x 128.
  const float w = (name.size() * 6 - 2) * cell.x;
  Shape word = textStrokes(name, {128 - w / 2, 162}, cell, 2.6f);
  p.fill(grow(word, 2.2f), rgb(16, 22, 40));
  p.fill(word, rgb(255, 255, 255));
  const std::string games = "GAMES";
  const Vec2 small{2.0f, 2.0f};
  // "GAMES" is (5 * 6 - 2) * 2 = 56 wide.
  const float gw = (games.size() * 6 - 2) * small.x;
  p.fill(textStrokes(games, {128 - gw / 2, 206}, small, 0.9f), rgb(255, 210, 80));
}

}  // namespace assets
