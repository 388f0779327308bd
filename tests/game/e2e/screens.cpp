// Screens of the real game as the end-to-end tests recognise them.
#include "screens.h"

namespace {

const Rgb kLoadingBackground{40, 40, 80};
// The band, (250, 160, 60) at alpha 0.7, over the background.
const Rgb kLoadingBand{187, 124, 66};

// Green must lead both red and blue by more than 15; the playfield's clear colour (40, 100, 40)
// passes with 60 to spare.
bool Greenish(Rgb p) { return p.g > p.r + 15 && p.g > p.b + 15; }

template <typename Test>
Blob Find(const Screenshot& shot, Test test) {
  // Sums the coordinates of every matching pixel from row 40 down, then divides by the count to
  // give their mean position; with no match it returns pixels 0 at (0, 0).
  Blob blob;
  for (int y = 40; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (!test(shot.At(x, y))) continue;
      ++blob.pixels;
      blob.x += x;
      blob.y += y;
    }
  }
  // Skipping the division when nothing matched avoids dividing by zero.
  if (blob.pixels > 0) {
    blob.x /= blob.pixels;
    blob.y /= blob.pixels;
  }
  return blob;
}

}  // namespace

bool IsLoadingScreen(const Screenshot& shot) {
  int h = shot.height();
  // An empty shot returns before any pixel is read; h / 2 samples the band, h - 5 the bottom
  // background.
  return !shot.empty() && Near(shot.At(4, 4), kLoadingBackground, 2) && Near(shot.At(4, h / 2), kLoadingBand, 3) &&
         Near(shot.At(4, h - 5), kLoadingBackground, 2);
}

bool IsTitleMenu(const Screenshot& shot) {
  if (shot.empty()) return false;
  // Both samples, row 4 and a quarter down, must have blue above green by over 30 and red above
  // green by over 10.
  for (int y : {4, shot.height() / 4}) {
    Rgb p = shot.At(4, y);
    if (!(p.b > p.g + 30 && p.r > p.g + 10)) return false;
  }
  return true;
}

bool IsPlayfield(const Screenshot& shot) {
  if (shot.empty()) return false;
  const int w = shot.width(), h = shot.height();
  for (Rgb p : {shot.At(60, 60), shot.At(w - 60, 60), shot.At(60, h - 20), shot.At(w - 60, h - 20)}) {
    if (!Greenish(p)) return false;
  }
  return true;
}

bool IsPauseMenu(const Screenshot& shot) {
  if (shot.empty()) return false;
  Rgb p = shot.At(shot.width() / 2 - 120, shot.height() / 2 + 40);
  return p.r > 150 && p.g > 80 && p.g < 170 && p.b < 60;
}

bool IsGameOver(const Screenshot& shot) {
  if (shot.empty()) return false;
  // At a height of 720 this samples row 324, ten pixels from the left edge.
  Rgb p = shot.At(10, static_cast<int>(0.45 * shot.height()));
  return p.r > 110 && p.g > 110 && p.b < 60;
}

Blob PlayerTank(const Screenshot& shot) {
  return Find(shot, [](Rgb p) { return p.r > 200 && p.g > 190 && p.b < 160 && p.r - p.b > 60; });
}

Blob Hearts(const Screenshot& shot) {
  return Find(shot, [](Rgb p) { return p.r > 170 && p.g < 60 && p.b < 60; });
}
