// What the browser test recognises on a screenshot of the page, judged by colour as the
// desktop end-to-end tests judge theirs (tests/game/e2e/screens.cpp), at 640 x 480.
'use strict';

const greenish = (p) => p.g > p.r + 15 && p.g > p.b + 15;

// The page's own loading screen: its dark background, and the yellow frame of the bar
// as a long line across the middle third.
function isPageLoading(shot) {
  const corner = shot.at(4, 4);
  if (!(corner.r < 30 && corner.g < 30 && corner.b < 40)) return false;
  for (let y = Math.floor(shot.height / 3); y < (2 * shot.height) / 3; ++y) {
    let yellow = 0;
    for (let x = 0; x < shot.width; ++x) {
      const p = shot.at(x, y);
      if (p.r > 200 && p.g > 170 && p.b < 120) ++yellow;
    }
    if (yellow > shot.width / 3) return true;
  }
  return false;
}

// The title menu: the violet night sky down the top of its left edge.
function isTitleMenu(shot) {
  return [4, Math.floor(shot.height / 4)].every((y) => {
    const p = shot.at(4, y);
    return p.b > p.g + 30 && p.r > p.g + 10;
  });
}

// The playfield: green at the four corners' insides.
function isPlayfield(shot) {
  const w = shot.width, h = shot.height;
  return [shot.at(60, 60), shot.at(w - 60, 60), shot.at(60, h - 20), shot.at(w - 60, h - 20)].every(greenish);
}

// The pause menu's orange panel, left of the resume button in the middle.
function isPauseMenu(shot) {
  const p = shot.at(shot.width / 2 - 120, shot.height / 2 + 40);
  return p.r > 150 && p.g > 80 && p.g < 170 && p.b < 60;
}

// The game-over overlay: the yellow bar at 0.45 of the height.
function isGameOver(shot) {
  const p = shot.at(10, Math.floor(0.45 * shot.height));
  return p.r > 110 && p.g > 110 && p.b < 60;
}

// The player's tank by its yellow, below the score line: pixel count and middle.
function playerTank(shot) {
  let pixels = 0, sx = 0, sy = 0;
  for (let y = 40; y < shot.height; ++y) {
    for (let x = 0; x < shot.width; ++x) {
      const p = shot.at(x, y);
      if (p.r > 200 && p.g > 190 && p.b < 160 && p.r - p.b > 60) {
        ++pixels;
        sx += x;
        sy += y;
      }
    }
  }
  return { pixels, x: pixels ? sx / pixels : 0, y: pixels ? sy / pixels : 0 };
}

// Pixels that differ between two shots inside a box (right and bottom exclusive).
function differencesIn(a, b, left, top, right, bottom) {
  let n = 0;
  for (let y = top; y < bottom; ++y) {
    for (let x = left; x < right; ++x) {
      const p = a.at(x, y), q = b.at(x, y);
      if (p.r !== q.r || p.g !== q.g || p.b !== q.b) ++n;
    }
  }
  return n;
}

// The score panel's lists at 640 x 480: best scores above the middle, recent below.
const bestListChanges = (a, b) => differencesIn(a, b, 500, 70, 640, 235);
const recentListChanges = (a, b) => differencesIn(a, b, 500, 255, 640, 390);

module.exports = {
  isPageLoading, isTitleMenu, isPlayfield, isPauseMenu, isGameOver, playerTank,
  differencesIn, bestListChanges, recentListChanges,
};
