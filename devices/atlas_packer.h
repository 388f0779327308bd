// Where rectangles go on an atlas page: shelves filled left to right, top to
// bottom, and the places of rectangles given back, reused by later ones of the same
// size (a new window size loads the same set of images again), or by any that fits
// once the shelves are full.
// The whole page starts over once every rectangle is given back. Pure bookkeeping, no
// OpenGL: texture_atlas.h owns the textures.
#pragma once
#include <vector>

struct AtlasRect {
  int x = 0, y = 0;  // top-left corner on the page
  int w = 0, h = 0;  // the room taken, at least the size asked for
  int askedW = 0, askedH = 0;  // the size asked for when the room was first handed out
};

class AtlasPacker {
 public:
  AtlasPacker(int width, int height) : width_(width), height_(height) {}

  // Room for w x h; false when the page has none. The rectangle handed out may be larger
  // than asked for (a reused place): give back exactly what was handed out.
  bool Take(int w, int h, AtlasRect* out);
  void Give(const AtlasRect& rect);

  int Live() const { return live_; }
  // Rows of the page below which nothing was ever placed since the page last started over.
  int Used() const { return top_; }

 private:
  struct Shelf {
    int y, height, used;  // used: width taken from the left
  };
  bool TakeGivenBack(int w, int h, bool sameSize, AtlasRect* out);
  bool TakeOnShelf(int w, int h, AtlasRect* out);
  void StartOver();

  int width_, height_;
  int top_ = 0;  // first row below every shelf
  int live_ = 0;
  std::vector<Shelf> shelves_;
  std::vector<AtlasRect> givenBack_;
};
