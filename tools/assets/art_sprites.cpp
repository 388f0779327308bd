// Playfield sprites: tanks (hull in three track phases plus turret, per kind),
// bags and the status pips, the explosion sequence and small particles. All are
// seen from above; headings point up, so a sprite turned by the game faces its
// direction of travel.
#include <string>

#include "art.h"

namespace assets {

namespace {

// kInk rims every sprite part; the track and tread colours make the tracks, and steel makes the
// barrel.
const Color kInk = rgb(24, 22, 28);
const Color kTrack = rgb(52, 52, 58);
const Color kTread = rgb(112, 112, 118);
const Color kSteel = rgb(84, 86, 94);

// ---- tanks (16 x 16, pivot at the centre) ----

void paintHull(Painter& p, Color body, int phase) {
  // The footprint spans both tracks and the hull, so its shadow lies under the whole tank.
  Shape footprint = rect(1.2f, 2.4f, 14.8f, 14.4f, 1.5f);
  dropShadow(p, footprint, {0.6f, 0.9f}, 0.35f);

  // Tracks, with tread bars that shift a third of their spacing per phase.
  for (float x0 : {1.2f, 11.2f}) {
    Shape track = rect(x0, 2.4f, x0 + 3.6f, 14.4f, 1.2f);
    fillOutlined(p, track, solid(kTrack), kInk, 0.45f);
    // The offset is 2, 1 and 0 for phases 0, 1 and 2, so the bars start at y 2.4, 1.4 and 0.4.
    // Going from phase 2 back to 0 jumps +2, which equals -1 modulo the spacing of 3, so cycling
    // the phases moves the bars up one pixel per frame.
    const float spacing = 3.0f, offset = (2 - phase) * spacing / 3;
    // Bars start above the track and run past its end; intersecting with the track inset by 0.35
    // trims any overhang.
    for (float y = 0.4f + offset; y < 15.5f; y += spacing) {
      Shape bar = intersect(rect(x0 + 0.4f, y, x0 + 3.2f, y + 1.3f, 0.3f), grow(track, -0.35f));
      p.fill(bar, kTread);
    }
  }

  // Hull with chamfered front corners; the front is at the top.
  Shape hull = polygon({{5.0f, 3.0f}, {11.0f, 3.0f}, {12.2f, 4.4f}, {12.2f, 13.2f}, {11.4f, 14.0f},
                        {4.6f, 14.0f}, {3.8f, 13.2f}, {3.8f, 4.4f}});
  // The hull is shaded from a darker body tone (0.85) with a stronger top-to-bottom contrast than
  // the default.
  fillOutlined(p, hull, litFrom(shade(body, 0.85f), hull, 0.5f), kInk, 0.5f);
  p.fill(rect(5.0f, 3.7f, 11.0f, 5.0f, 0.5f), shade(body, 1.3f));  // glacis plate
  for (float y : {12.0f, 13.0f}) p.fill(rect(5.6f, y, 10.4f, y + 0.5f, 0.25f), shade(body, 0.5f));  // grille
  for (float x : {5.0f, 11.0f}) p.fill(circle({x, 3.5f}, 0.6f), rgb(255, 248, 200));  // headlights
}

// The turret has its own frame in the same 16 x 16 space, so the game can turn it about (8, 8)
// apart from the hull. Its barrel points to the top.
void paintTurret(Painter& p, Color body) {
  // Turns about the frame centre, which is the hull's pivot.
  Shape barrel = rect(7.2f, 0.9f, 8.8f, 8.0f, 0.4f);
  Shape muzzle = rect(6.75f, 0.3f, 9.25f, 2.1f, 0.5f);
  Shape turret = rect(4.9f, 5.0f, 11.1f, 11.8f, 2.2f);
  dropShadow(p, unite(barrel, turret), {0.5f, 0.8f}, 0.3f);
  // The gradient runs across the barrel's width, light at x 7 and dark at x 9, so the barrel looks
  // round. The barrel and muzzle share one rim.
  fillOutlined(p, unite(barrel, muzzle), linear({7.0f, 0}, shade(kSteel, 1.6f), {9.0f, 0}, shade(kSteel, 0.75f)), kInk, 0.5f);
  p.fill(muzzle, shade(kSteel, 0.85f));
  // The turret is filled after the barrel so it covers the barrel's rear end. Its highlight sits
  // upper left at (6.6, 6.2).
  fillOutlined(p, turret, radial({6.6f, 6.2f}, 7.0f, shade(body, 1.5f), shade(body, 0.78f)), kInk, 0.5f);
  p.fill(circle({9.1f, 9.7f}, 1.2f), shade(body, 0.6f));  // hatch
  p.fill(circle({8.85f, 9.45f}, 0.55f), shade(body, 1.3f));
  p.fill(rect(7.3f, 5.4f, 8.7f, 6.4f, 0.3f), shade(kSteel, 0.7f));  // mantlet
}

// ---- bags (16 x 16) ----

const Color kBurlap = rgb(206, 160, 98);
// Seam colour for the sack's rim.
const Color kSeam = rgb(70, 44, 22);

// A tied sack seen from above: a round body and, at the top, the gathered
// neck with its tie and two ears of cloth. `s` scales it about (8, 8).
struct Sack {
  // The parts are kept apart so paintSack can shade each one; all is their union, used for the
  // shadow, the rim and the empty-slot outline.
  Shape body, neck, ears, all;
};

// P scales design points about (8, 8): x by s / squash and y by s * squash, so a squash below 1
// makes the sack wider and flatter. With s = 1 and squash 0.86, (14, 8) maps to about (14.98, 8)
// and (8, 14) to (8, 13.16).
Sack sackShape(float s, float squash = 1) {
  auto P = [s, squash](float x, float y) { return Vec2{8 + (x - 8) * s / squash, 8 + (y - 8) * s * squash}; };
  Sack k;
  Vec2 c = P(8, 9.2f);
  // The body edge waves five times around its ellipse by up to 0.15.
  k.body = bumpy(ellipse(c, {5.8f * s / squash, 5.0f * s * squash}), [c](Vec2 q) {
    Vec2 d = q - c;
    return 0.15f * std::sin(5 * std::atan2(d.y, d.x) + 1.0f);
  }, 0.15f);
  // The neck's width follows s only; squash flattens just its height.
  k.neck = ellipse(P(8, 4.0f), {1.9f * s, 1.2f * s * squash});
  k.ears = unite(polygon({P(7.4f, 3.6f), P(4.6f, 0.9f), P(5.0f, 2.6f), P(6.6f, 4.6f)}),
                 polygon({P(8.6f, 3.6f), P(11.4f, 0.9f), P(11.0f, 2.6f), P(9.4f, 4.6f)}));
  k.all = unite({k.body, k.neck, k.ears});
  return k;
}

// A non-zero turn rotates every part about (8, 8). The light point turns with it, so the highlight
// stays on the same side of the cloth.
void paintSack(Painter& p, const Sack& k, Color cloth, Color tie, bool shadow = true, float turn = 0) {
  const Vec2 pivot{8, 8};
  auto T = [&](const Shape& s) { return turn == 0 ? s : turned(s, pivot, turn); };
  if (shadow) dropShadow(p, T(k.all), {0.5f, 0.8f}, 0.35f);
  p.fill(grow(T(k.all), 0.5f), kSeam);
  // Size is the body's width. It scales the light falloff and the folds, so both follow s and
  // squash.
  float size = k.body.box.x1 - k.body.box.x0;
  // The light spot sits 35% across and 30% down the body's box.
  Vec2 light = pivot + rotated(Vec2{k.body.box.x0 + size * 0.35f, k.body.box.y0 + (k.body.box.y1 - k.body.box.y0) * 0.3f} - pivot, turn);
  // Brightness falls from 1.2 at the light spot to 0.75 one body width away, minus up to 0.12 of
  // noise. It then darkens by up to 30% in the last pixel inside the edge.
  Paint weave = [=](Vec2 q, float d) {
    float n = valueNoise(q * 3.0f, 17) * 0.12f;
    Color base = shade(cloth, 1.2f - 0.45f * clampf(length(q - light) / size, 0, 1) - n);
    return shade(base, 1 - 0.3f * smoothstep(-1.0f, 0.0f, d));
  };
  // The ears are filled before the body so the body covers their inner ends. Folds, neck and tie
  // follow on top.
  p.fill(T(k.ears), solid(shade(cloth, 0.9f)));
  p.fill(T(k.body), weave);
  // Folds running from the neck into the body.
  Vec2 neck{(k.neck.box.x0 + k.neck.box.x1) / 2, (k.neck.box.y0 + k.neck.box.y1) / 2};
  for (float dx : {-2.2f, 0.0f, 2.2f}) {
    // With s = 1 the size is about 11.6, so the three folds end about 2.6 left, straight below and
    // 2.6 right of the neck. They reach 0.32 of a body width down and are clipped to the body
    // before turning.
    Vec2 end{neck.x + dx * size / 11.6f * 1.2f, neck.y + size * 0.32f};
    p.fill(T(intersect(capsule(neck, end, 0.3f), k.body)), withAlpha(shade(cloth, 0.55f), 0.55f));
  }
  p.fill(T(k.neck), solid(shade(cloth, 1.05f)));
  // The tie runs across the neck's width, 0.5 below its centre.
  p.fill(T(capsule({k.neck.box.x0 + 0.2f, neck.y + 0.5f}, {k.neck.box.x1 - 0.2f, neck.y + 0.5f}, 0.5f)), tie);  // the tie
}

// ---- explosion (16 x 16) ----

Shape blob(Vec2 c, float r, float wobble, uint32_t seed) {
  // n sums sin(k a + phase) / k for k = 3, 5 and 7, with phases set by seed % 97. Since |n| is at
  // most 1/3 + 1/5 + 1/7, about 0.68, the edge moves less than wobble * r, the value passed as
  // bumpy's last argument.
  return bumpy(circle(c, r), [=](Vec2 q) {
    Vec2 d = q - c;
    float a = std::atan2(d.y, d.x);
    float n = 0;
    for (int k = 3; k <= 7; k += 2) n += std::sin(k * a + (seed % 97) * 0.37f * k) / k;
    return wobble * r * n;
  }, wobble * r);
}

// The seven smoke puffs sit 0.78 r from the centre, 51 degrees apart, with start angles shifted by
// the seed. The three blobs shrink to 1, 0.72 and 0.42 of r and use different seeds, so their rims
// don't line up.
void paintFireball(Painter& p, float r, Color outer, Color mid, Color inner, uint32_t seed, float smoke) {
  const Vec2 c{8, 8};
  if (smoke > 0) {  // dark smoke ring around the fire
    for (int i = 0; i < 7; ++i) {
      Vec2 at = c + rotated({0, -r * 0.78f}, i * 51.0f + seed);
      p.fill(circle(at, r * 0.42f), rgb(70, 62, 60, smoke));
    }
  }
  p.fill(blob(c, r, 0.16f, seed), outer);
  p.fill(blob(c, r * 0.72f, 0.2f, seed + 5), mid);
  p.fill(blob(c, r * 0.42f, 0.22f, seed + 9), inner);
}

// A fixed seed gives the same puffs on every run. Eight puffs sit at 45-degree steps with up to 15
// degrees of jitter, at 0.3 to 1 of spread from the centre.
void paintSmoke(Painter& p, float spread, float puff, float alpha, Color tone, uint32_t seed, bool embers) {
  const Vec2 c{8, 8};
  Rng rng(seed);
  for (int i = 0; i < 8; ++i) {
    // One draw per statement: the order of draws inside one call's arguments is up to the compiler.
    float turn = rng.range(-15, 15);
    float distance = rng.range(0.3f, 1.0f);
    Vec2 at = c + rotated({0, -spread * distance}, i * 45.0f + turn);
    float r = puff * rng.range(0.75f, 1.15f);
    p.fill(circle(at, r), radial(at + Vec2{-r * 0.3f, -r * 0.3f}, r * 1.3f, shade(tone, 1.25f), shade(tone, 0.7f)),
           alpha);
  }
  // A central puff at 0.8 of the alpha fills the middle the ring leaves open.
  p.fill(circle(c, puff * 1.1f), tone, alpha * 0.8f);
  // Six embers sit on a ring at 0.9 of spread, 60 degrees apart from 20 degrees.
  if (embers)
    for (int i = 0; i < 6; ++i) p.fill(circle(c + rotated({0, -spread * 0.9f}, i * 60.0f + 20), 0.55f), rgb(255, 150, 40));
}

}  // namespace

// Two lobes of radius 0.33 s at 0.3 s either side, over a triangle whose tip is 0.62 s below c;
// for s = 24 the tip falls 14.9 below.
Shape heartShape(Vec2 c, float s) {
  return unite({circle(c + Vec2{-0.3f * s, -0.18f * s}, 0.33f * s), circle(c + Vec2{0.3f * s, -0.18f * s}, 0.33f * s),
                polygon({c + Vec2{-0.6f * s, -0.05f * s}, c + Vec2{0.6f * s, -0.05f * s}, c + Vec2{0, 0.62f * s}})});
}

// Each kind takes four frames: 4 (kind - 1) + 0..2 are the hull's track phases and + 3 is the
// turret, so kind 3 fills frames 8..11.
void paintTanks(Sheet& sheet) {
  for (int kind = 1; kind <= 4; ++kind) {
    for (int phase = 0; phase < 3; ++phase) {
      Painter p = sheet.frame(4 * (kind - 1) + phase);
      paintHull(p, tankColor(kind), phase);
    }
    Painter p = sheet.frame(4 * (kind - 1) + 3);
    paintTurret(p, tankColor(kind));
  }
}

void paintBags(Sheet& sheet) {
  const Color tie = rgb(176, 36, 36);
  {
    Painter p = sheet.frame(0);
    paintSack(p, sackShape(1.0f), kBurlap, tie);
  }
  // 1..4: sacks in the tank colours; 5..8: a sack turning as it spins;
  // 9..12: a sack settling, squashed flatter each frame.
  for (int k = 1; k <= 4; ++k) {
    Painter p = sheet.frame(k);
    // The cloth is 55% of the way from burlap to the tank colour, and the tie is the tank colour
    // at 0.55 shade.
    paintSack(p, sackShape(1.0f), mix(kBurlap, tankColor(k), 0.55f), shade(tankColor(k), 0.55f));
  }
  for (int i = 0; i < 4; ++i) {
    Painter p = sheet.frame(5 + i);
    // Frames 5..8 are turned by 18, 36, 54 and 72.
    paintSack(p, sackShape(1.0f), kBurlap, tie, true, 18.0f * (i + 1));
  }
  for (int i = 0; i < 4; ++i) {
    Painter p = sheet.frame(9 + i);
    // Squash runs 1, 0.93, 0.86, 0.79; frame 9 + i adds i + 1 dust dots at x 2, 5.9, 9.8 and 13.7.
    paintSack(p, sackShape(1.0f, 1 - 0.07f * i), kBurlap, tie);
    for (int d = 0; d <= i; ++d) p.fill(circle({2.0f + 3.9f * d, 15.0f}, 0.8f), rgb(150, 130, 100, 0.7f));  // dust
  }
  {
    Painter p = sheet.frame(13);  // carried bag
    // Drawn 12% larger and without a shadow.
    paintSack(p, sackShape(1.12f), kBurlap, tie, false);
  }
  {
    // A dim fill at 0.35 alpha under a light outline 1.1 wide.
    Painter p = sheet.frame(14);  // empty slot: the sack's outline only
    Shape sack = sackShape(1.08f).all;
    p.fill(sack, rgb(40, 30, 20, 0.35f));
    p.fill(outline(sack, 1.1f), rgb(235, 220, 190));
  }
  {
    Painter p = sheet.frame(15);  // health
    Shape heart = heartShape({8, 8.2f}, 12.5f);
    fillOutlined(p, heart, radial({6.0f, 5.5f}, 8.0f, rgb(255, 110, 110), rgb(190, 16, 30)), rgb(70, 0, 10), 0.6f);
    p.fill(ellipse({5.6f, 5.6f}, {1.4f, 1.0f}), rgb(255, 255, 255, 0.75f));
  }
}

void paintExplosion(Sheet& sheet) {
  const Vec2 c{8, 8};
  {
    // Two 8-point stars, the second turned 22.5 degrees so its points fall between the first's,
    // and a white core.
    Painter p = sheet.frame(0);  // the flash
    p.fill(polygon(starPoints(c, 7.6f, 2.6f, 8)), rgb(255, 236, 140, 0.85f));
    p.fill(polygon(starPoints(c, 5.5f, 2.2f, 8, 22.5f)), rgb(255, 255, 220));
    p.fill(circle(c, 2.8f), rgb(255, 255, 255));
  }
  struct Fire {
    float r;
    Color outer, mid, inner;
    uint32_t seed;
    float smoke;
  };
  // The radius grows, then falls back slightly, while the colours cool; smoke appears only in the
  // last two fires.
  const Fire fires[4] = {
      {5.4f, rgb(255, 170, 30), rgb(255, 226, 90), rgb(255, 255, 230), 11, 0},
      {6.6f, rgb(238, 96, 20), rgb(255, 178, 40), rgb(255, 244, 170), 23, 0},
      {7.3f, rgb(196, 52, 18), rgb(250, 126, 28), rgb(255, 214, 90), 37, 0.7f},
      {7.0f, rgb(128, 36, 20), rgb(214, 78, 22), rgb(255, 160, 50), 41, 0.9f},
  };
  for (int i = 0; i < 4; ++i) {
    Painter p = sheet.frame(1 + i);
    paintFireball(p, fires[i].r, fires[i].outer, fires[i].mid, fires[i].inner, fires[i].seed, fires[i].smoke);
  }
  {
    // Frames 5..7: the smoke spreads wider while its puffs shrink, its alpha falls from 0.95 to
    // 0.6 to 0.3, and its tone lightens.
    Painter p = sheet.frame(5);
    paintSmoke(p, 5.0f, 3.1f, 0.95f, rgb(78, 70, 68), 5, true);
  }
  {
    Painter p = sheet.frame(6);
    paintSmoke(p, 5.8f, 2.8f, 0.6f, rgb(112, 106, 104), 6, false);
  }
  {
    Painter p = sheet.frame(7);
    paintSmoke(p, 6.4f, 2.3f, 0.3f, rgb(150, 146, 144), 7, false);
  }
  // 8..11: a dust puff growing and fading; 12..15: an impact spark burst.
  for (int i = 0; i < 4; ++i) {
    Painter p = sheet.frame(8 + i);
    // Spread runs 2, 3.2, 4.4, 5.6 and alpha 0.85, 0.67, 0.49, 0.31.
    paintSmoke(p, 2.0f + 1.2f * i, 1.8f + 0.5f * i, 0.85f - 0.18f * i, rgb(176, 150, 112), 30 + i, false);
  }
  for (int i = 0; i < 4; ++i) {
    Painter p = sheet.frame(12 + i);
    // Eight rays 45 degrees apart, from 10 degrees. Their inner ends move out 1, 2.6, 4.2, 5.8 and
    // their outer ends 3.5, 4.8, 6.1, 7.4, so the rays shorten from 2.5 to 1.6. They also thin and
    // turn from pale yellow to orange.
    float inner = 1.0f + 1.6f * i, outer = 3.5f + 1.3f * i;
    for (int k = 0; k < 8; ++k) {
      float a = k * 45.0f + 10;
      p.fill(capsule(c + rotated({0, -inner}, a), c + rotated({0, -outer}, a), 0.55f - 0.08f * i),
             mix(rgb(255, 250, 200), rgb(255, 140, 30), i / 3.0f));
    }
    if (i == 0) p.fill(circle(c, 1.6f), rgb(255, 255, 230));
  }
}

// Particle frames are 8 x 8 and centred on (4, 4); each of the 16 frames holds one particle.
void paintParticles(Sheet& sheet) {
  const Vec2 c{4, 4};
  for (int i = 0; i < 16; ++i) {
    Painter p = sheet.frame(i);
    switch (i) {
      case 0: p.fill(circle(c, 2.0f), rgb(255, 255, 255)); break;
      case 1: p.fill(circle(c, 3.6f), radial(c, 3.6f, rgb(255, 255, 255, 1), rgb(255, 255, 255, 0))); break;
      case 2: p.fill(polygon(starPoints(c, 3.8f, 1.0f, 4)), rgb(255, 255, 230)); break;
      case 3: p.fill(polygon(starPoints(c, 3.4f, 1.2f, 4, 45)), rgb(255, 220, 60)); break;
      case 4: p.fill(circle(c, 1.8f), radial(c, 1.8f, rgb(255, 230, 120), rgb(255, 120, 20))); break;
      case 5: p.fill(circle(c, 1.5f), radial(c, 1.5f, rgb(255, 140, 60), rgb(180, 30, 10))); break;
      case 6: p.fill(blob(c, 3.0f, 0.15f, 3), rgb(150, 150, 150, 0.8f)); break;
      case 7: p.fill(blob(c, 3.2f, 0.18f, 9), rgb(60, 56, 56, 0.85f)); break;
      case 8: p.fill(polygon({{1.5f, 4.5f}, {3.5f, 1.8f}, {6.4f, 2.8f}, {5.8f, 6.0f}, {2.8f, 6.4f}}), rgb(110, 78, 44)); break;
      case 9: p.fill(polygon({{4, 0.8f}, {5.8f, 4}, {4, 7.2f}, {2.2f, 4}}), rgb(80, 170, 60)); break;
      case 10: p.fill(polygon({{1.2f, 2.2f}, {6.8f, 3.4f}, {2.6f, 6.6f}}), linear({1, 2}, rgb(220, 220, 230), {6, 6}, rgb(100, 100, 110))); break;
      case 11: p.fill(capsule({1.5f, 6.0f}, {6.5f, 2.0f}, 0.7f), kBurlap); break;
      case 12: p.fill(polygon(starPoints(c, 3.6f, 0.9f, 4, 45)), rgb(130, 200, 255)); break;
      case 13: p.fill(heartShape({4, 4.2f}, 6.5f), rgb(240, 40, 60)); break;
      case 14: p.fill(polygon(starPoints(c, 3.7f, 1.6f, 5)), rgb(255, 214, 40)); break;
      default: p.fill(ring(c, 2.6f, 1.0f), rgb(255, 255, 255)); break;
    }
  }
}

}  // namespace assets
