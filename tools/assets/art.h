// Entry points of the image families and the small drawing helpers they share
// (outlines, shadows, bevel-like shading, the tank colours). Each family paints
// every frame of its sheet in level-1 logical pixels; the sheet's level decides
// how many output pixels that becomes.
#pragma once

#include "canvas.h"

namespace assets {

// Body colour of tank kind 1..4. Kind 1, the player's, is the bright yellow
// one; the computer tanks are red, blue and magenta.
Color tankColor(int kind);

// Fills s with `paint` over a dark rim of width w.
void fillOutlined(Painter& p, const Shape& s, const Paint& paint, Color rim, float w);
// Soft drop shadow: s offset by `by`, black at `alpha`.
void dropShadow(Painter& p, const Shape& s, Vec2 by, float alpha);
// Top-lit shading over a shape's box: lighter at the top, darker at the bottom,
// and a little darker near the edge.
Paint litFrom(Color base, const Shape& s, float contrast = 0.35f);

// Symbols shared by icons, buttons and badges; s = 1 fits a 32-pixel button
// centred on c.
enum class Symbol { Pause, Cross, Home, Play, SoundOn, SoundOff, Note, Restart, Gear, Star, Trophy, Question,
                    Back, Menu, Info, Plus, Minus, Check, ArrowUp };
Shape symbol(Symbol sym, Vec2 c, float s);
Shape heartShape(Vec2 c, float size);

void paintTanks(Sheet& sheet);      // "tanks"
void paintBags(Sheet& sheet);       // "bags"
void paintExplosion(Sheet& sheet);  // "xplod"
void paintParticles(Sheet& sheet);  // "parts"
void paintBackdrop(Sheet& sheet);   // "menu"
void paintLogo(Sheet& sheet);       // "logo"
void paintStudioLogo(Sheet& sheet); // "common/VexoLogo"
void paintIcons(Sheet& sheet);      // "common/icons"
void paintButtons(Sheet& sheet);    // "common/Buttons"
void paintICade(Sheet& sheet);      // "common/icade"
void paintPad(Sheet& sheet);        // "common/dpad"
void paintBadges(Sheet& sheet);     // "BadgesA"
void paintGameFont(Sheet& sheet);   // "fonts/editundo"
void paintDefaultFont(Sheet& sheet);  // "brio_font" (one level)

}  // namespace assets
