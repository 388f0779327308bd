// The least text size for a window's scale and the contrast arithmetic of text over
// scenery (the common relative-luminance formula of the web's accessibility rules).
#include "game/readable_text.h"

#include <algorithm>
#include <cmath>

float ZapLeastTextSize(float scale) {
  const float s = scale > 0 ? scale : 1;
  const float grow = std::clamp(s - 1, 0.0f, 1.0f);
  const float pixels = kLeastTextPixels + (kLeastTextPixelsLarge - kLeastTextPixels) * grow;
  return pixels / (kFontCapHeight * s);
}

namespace {

float Linear(float channel) {
  const float c = channel / 255;
  return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float ZapLuminance(TextColour c) {
  return 0.2126f * Linear(c.red) + 0.7152f * Linear(c.green) + 0.0722f * Linear(c.blue);
}

float ZapContrast(TextColour a, TextColour b) {
  const float la = ZapLuminance(a), lb = ZapLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TextColour ZapOver(TextColour backing, float alpha, TextColour scenery) {
  const auto mix = [alpha](float b, float s) { return b * alpha + s * (1 - alpha); };
  return {mix(backing.red, scenery.red), mix(backing.green, scenery.green), mix(backing.blue, scenery.blue)};
}

float ZapLeastContrastOverScenery(TextColour text, TextColour backing, float alpha) {
  // The blend is monotonic in each channel, so any scenery leaves a luminance between
  // what black and white scenery leave; the contrast is least nearest the text's own.
  const float dark = ZapLuminance(ZapOver(backing, alpha, {0, 0, 0}));
  const float light = ZapLuminance(ZapOver(backing, alpha, {255, 255, 255}));
  const float l = std::clamp(ZapLuminance(text), dark, light);
  const float t = ZapLuminance(text);
  return (std::max(l, t) + 0.05f) / (std::min(l, t) + 0.05f);
}
