// AtlasPacker: best fit among places given back, then the lowest shelf that holds the
// rectangle, then a new shelf. Loads come in a fixed order and a new window size loads
// the same set again, so a given-back place is usually reused by an image of its size.
#include "devices/atlas_packer.h"

bool AtlasPacker::Take(int w, int h, AtlasRect* out) {
  if (w <= 0 || h <= 0 || w > size_ || h > size_) return false;
  if (!TakeGivenBack(w, h, out) && !TakeOnShelf(w, h, out)) return false;
  ++live_;
  return true;
}

void AtlasPacker::Give(const AtlasRect& rect) {
  if (live_ <= 0) return;
  givenBack_.push_back(rect);
  if (--live_ == 0) StartOver();
}

bool AtlasPacker::TakeGivenBack(int w, int h, AtlasRect* out) {
  int best = -1;
  long long bestArea = 0;
  for (int i = 0; i < static_cast<int>(givenBack_.size()); ++i) {
    const AtlasRect& r = givenBack_[i];
    long long area = static_cast<long long>(r.w) * r.h;
    if (r.w >= w && r.h >= h && (best < 0 || area < bestArea)) {
      best = i;
      bestArea = area;
    }
  }
  if (best < 0) return false;
  *out = givenBack_[best];
  givenBack_.erase(givenBack_.begin() + best);
  return true;
}

bool AtlasPacker::TakeOnShelf(int w, int h, AtlasRect* out) {
  // The lowest shelf that is tall enough and has the width left wastes least height.
  Shelf* best = nullptr;
  for (Shelf& s : shelves_) {
    if (s.height >= h && s.used + w <= size_ && (!best || s.height < best->height)) best = &s;
  }
  if (!best) {
    if (top_ + h > size_) return false;
    shelves_.push_back({top_, h, 0});
    top_ += h;
    best = &shelves_.back();
  }
  *out = {best->used, best->y, w, best->height};
  best->used += w;
  return true;
}

void AtlasPacker::StartOver() {
  top_ = 0;
  shelves_.clear();
  givenBack_.clear();
}
