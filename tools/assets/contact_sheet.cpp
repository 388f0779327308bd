// Contact sheet layout and drawing (see contact_sheet.h).
#include "contact_sheet.h"

#include <stb/stb_image.h>

#include <cmath>
#include <stdexcept>

#include "catalogue.h"
#include "pixel_font.h"
#include "writers.h"

namespace assets {

namespace {

// Sheet width and spacing, all in sheet pixels.
constexpr int kSheetWidth = 1200, kMargin = 16, kGap = 6;
const Color kBackground = rgb(128, 128, 132);
const Color kCell = rgb(112, 112, 118);
const Color kLabel = rgb(255, 255, 255);
const Color kFaint = rgb(40, 40, 48);

// Straight 8-bit RGBA as stb_image returns it.
struct Loaded {
  int w = 0, h = 0;
  std::vector<uint8_t> pixels;  // RGBA
  uint8_t* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * w + x) * 4]; }
};

// Always asks for four channels, copies the pixels out and frees stb's buffer; an unreadable file
// throws.
Loaded load(const std::string& path) {
  Loaded img;
  int channels = 0;
  uint8_t* data = stbi_load(path.c_str(), &img.w, &img.h, &channels, 4);
  if (!data) throw std::runtime_error("cannot read " + path);
  img.pixels.assign(data, data + static_cast<size_t>(img.w) * img.h * 4);
  stbi_image_free(data);
  return img;
}

// Over-compositing of straight RGBA bytes.
void over(uint8_t* dst, const uint8_t* src) {
  // oa is the combined alpha; colours are weighted by their share of it and divided by it, and
  // come out 0 where both pixels are transparent.
  float sa = src[3] / 255.0f, da = dst[3] / 255.0f, oa = sa + da * (1 - sa);
  for (int k = 0; k < 3; ++k)
    dst[k] = oa > 0 ? static_cast<uint8_t>(std::lround((src[k] * sa + dst[k] * da * (1 - sa)) / oa)) : 0;
  dst[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

// The tanks as the game shows them: each kind's hull with its turret on top,
// once facing up and once with the turret turned a quarter to the right.
Loaded composedTanks(Loaded& tanks, int size) {
  // Eight frames in one row: frames 0 to 3 have the turret facing up, 4 to 7 turned right.
  Loaded out;
  out.w = size * 8;
  out.h = size;
  out.pixels.assign(static_cast<size_t>(out.w) * out.h * 4, 0);
  // Frames per row of the tanks image, used to find frame n at column n % across, row n / across.
  const int across = tanks.w / size;
  auto frameAt = [&](int frame, int x, int y) { return tanks.at((frame % across) * size + x, (frame / across) * size + y); };
  for (int i = 0; i < 8; ++i) {
    // For each kind the hull is frame 4 * kind and the turret frame 4 * kind + 3; the turret is
    // composited over the hull.
    int kind = i % 4, hull = 4 * kind, turret = 4 * kind + 3;
    bool turnedRight = i >= 4;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        uint8_t* dst = out.at(i * size + x, y);
        over(dst, frameAt(hull, x, y));
        // A quarter turn clockwise: the pixel at (x, y) comes from (y, size-1-x).
        over(dst, turnedRight ? frameAt(turret, y, size - 1 - x) : frameAt(turret, x, y));
      }
    }
  }
  return out;
}

struct Section {
  std::string title;
  Loaded image;
  int frameW, frameH, count, zoom;
};

// One gap is added to the free width because n cells have only n - 1 gaps between them; 128-wide
// frames at zoom 1 give (1200 - 32 + 6) / 134 = 8 per row, and never fewer than 1.
int cellsPerRow(const Section& s) { return std::max(1, (kSheetWidth - 2 * kMargin + kGap) / (s.frameW * s.zoom + kGap)); }
// Room above the cells for the title: 26 pixels.
int labelHeight() { return 9 * 2 + 8; }
int sectionHeight(const Section& s) {
  int rows = (s.count + cellsPerRow(s) - 1) / cellsPerRow(s);
  // Each row of cells is followed by a gap and 10 pixels for the frame numbers, and each section
  // by 14 more.
  return labelHeight() + rows * (s.frameH * s.zoom + kGap + 10) + 14;
}

void drawSection(Image& sheet, const Section& s, int top) {
  // The title is drawn one pixel down and right in a dark colour first, giving it a shadow.
  drawPixelText(sheet, kMargin + 1, top + 1, s.title, kFaint, 2);
  drawPixelText(sheet, kMargin, top, s.title, kLabel, 2);
  const int perRow = cellsPerRow(s), cellW = s.frameW * s.zoom, cellH = s.frameH * s.zoom;
  // Frames are found in the image's own layout, which can differ from the number of cells per row
  // on the sheet.
  const int framesAcross = s.image.w / s.frameW;
  for (int i = 0; i < s.count; ++i) {
    int x0 = kMargin + (i % perRow) * (cellW + kGap);
    int y0 = top + labelHeight() + (i / perRow) * (cellH + kGap + 10);
    // Where the game's loader finds frame i: left to right, then row by row.
    int fx = (i % framesAcross) * s.frameW, fy = (i / framesAcross) * s.frameH;
    for (int y = 0; y < cellH; ++y) {
      for (int x = 0; x < cellW; ++x) {
        // Each cell pixel is set to the cell grey first, then the frame pixel is blended over it;
        // dividing by zoom repeats each source pixel zoom times.
        sheet.set(x0 + x, y0 + y, kCell);
        const uint8_t* px = &s.image.pixels[(static_cast<size_t>(fy + y / s.zoom) * s.image.w + fx + x / s.zoom) * 4];
        sheet.blend(x0 + x, y0 + y, rgb(px[0], px[1], px[2]), px[3] / 255.0f);
      }
    }
    drawPixelText(sheet, x0, y0 + cellH + 1, std::to_string(i), kFaint, 1);
  }
}

}  // namespace

void writeContactSheet(const std::string& dataDir, const std::string& outPng) {
  std::vector<Section> sections;
  for (const ImageAsset& asset : imageAssets()) {
    // Levelled images are shown from their level-2 file, so frame sizes are doubled.
    int level = asset.leveled ? 2 : 1;
    std::string file = imageFile(asset, level);
    int fw = asset.frameW * level, fh = asset.frameH * level;
    // With a 10-wide font at level 1 the zoom is 3, with 32-pixel frames 2, and above 40 pixels 1.
    int zoom = fw <= 12 ? 3 : fw <= 40 ? 2 : 1;  // small sprites enlarged so they can be seen
    std::string title = file + "  " + std::to_string(fw) + "x" + std::to_string(fh) + " x" + std::to_string(asset.count);
    if (zoom > 1) title += "  (shown x" + std::to_string(zoom) + ")";
    sections.push_back({title, load(dataDir + "/" + file), fw, fh, asset.count, zoom});
    // The extra section is built from the tanks image just loaded, with the same frame size and
    // zoom.
    if (asset.name == "tanks")
      sections.push_back({"  ...as drawn: hull + turret, turret facing up and turned right", composedTanks(sections.back().image, fw),
                          fw, fh, 8, zoom});
  }
  // Leaves 30 pixels below the margin for the sheet's heading.
  int height = kMargin + 30;
  for (const Section& s : sections) height += sectionHeight(s);
  Image sheet(kSheetWidth, height);
  // Every pixel is set to the background first, so the sheet has no transparency.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < kSheetWidth; ++x) sheet.set(x, y, kBackground);
  drawPixelText(sheet, kMargin, kMargin, "ZORBLAT ASSETS - LEVEL 2 FILES, FRAMES IN LOADING ORDER", kLabel, 2);
  int top = kMargin + 30;
  for (const Section& s : sections) {
    drawSection(sheet, s, top);
    top += sectionHeight(s);
  }
  writePng(outPng, sheet);
}

}  // namespace assets
