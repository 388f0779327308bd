// Where rectangles go on one square atlas page: shelves filled left to right, top to
// bottom, and the places of rectangles given back, reused by later ones that fit them.
// The whole page starts over once every rectangle is given back. Pure bookkeeping, no
// OpenGL: texture_atlas.h owns the textures.
#pragma once
#include <vector>

struct AtlasRect {
  int x = 0, y = 0;  // top-left corner on the page
  int w = 0, h = 0;  // the room taken, at least the size asked for
};

class AtlasPacker {
 public:
  explicit AtlasPacker(int size) : size_(size) {}

  // Room for w x h; false when the page has none. The rectangle handed out may be larger
  // than asked for (a reused place): give back exactly what was handed out.
  bool Take(int w, int h, AtlasRect* out);
  void Give(const AtlasRect& rect);

  int Size() const { return size_; }
  int Live() const { return live_; }
  // Rows of the page below which nothing was ever placed since the page last started over.
  int Used() const { return top_; }

 private:
  struct Shelf {
    int y, height, used;  // used: width taken from the left
  };
  bool TakeGivenBack(int w, int h, AtlasRect* out);
  bool TakeOnShelf(int w, int h, AtlasRect* out);
  void StartOver();

  int size_;
  int top_ = 0;  // first row below every shelf
  int live_ = 0;
  std::vector<Shelf> shelves_;
  std::vector<AtlasRect> givenBack_;
};
