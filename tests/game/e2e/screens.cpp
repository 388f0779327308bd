// Screens of the real game as the end-to-end tests recognise them.
#include "screens.h"

namespace {

const Rgb kLoadingBackground{40, 40, 80};
// The band, (250, 160, 60) at alpha 0.7, over the background.
const Rgb kLoadingBand{187, 124, 66};

}  // namespace

bool IsLoadingScreen(const Screenshot& shot) {
  int h = shot.height();
  return !shot.empty() && Near(shot.At(4, 4), kLoadingBackground, 2) && Near(shot.At(4, h / 2), kLoadingBand, 3) &&
         Near(shot.At(4, h - 5), kLoadingBackground, 2);
}
