// AtlasPacker: a place given back by the same size, then the lowest shelf that holds
// the rectangle, then a new shelf, then the smallest place given back that fits. Loads come in a fixed order and a new window size loads
// the same set again, so a given-back place is usually reused by an image of its size.
#include "devices/atlas_packer.h"

bool AtlasPacker::Take(int w, int h, AtlasRect* out) {
  if (w <= 0 || h <= 0 || w > width_ || h > height_) return false;
  // A room given back by an image of this size, else fresh room, and only then any
  // given-back room that fits: taking another size's room early would leave that
  // size without one when it comes back.
  if (!TakeGivenBack(w, h, true, out) && !TakeOnShelf(w, h, out) && !TakeGivenBack(w, h, false, out)) return false;
  ++live_;
  return true;
}

void AtlasPacker::Give(const AtlasRect& rect) {
  if (live_ <= 0) return;
  givenBack_.push_back(rect);
  if (--live_ == 0) StartOver();
}

bool AtlasPacker::TakeGivenBack(int w, int h, bool sameSize, AtlasRect* out) {
  int best = -1;
  long long bestArea = 0;
  for (int i = 0; i < static_cast<int>(givenBack_.size()); ++i) {
    const AtlasRect& r = givenBack_[i];
    if (sameSize && (r.askedW != w || r.askedH != h)) continue;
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
    if (s.height >= h && s.used + w <= width_ && (!best || s.height < best->height)) best = &s;
  }
  if (!best) {
    if (top_ + h > height_) return false;
    shelves_.push_back({top_, h, 0});
    top_ += h;
    best = &shelves_.back();
  }
  *out = {best->used, best->y, w, best->height, w, h};
  best->used += w;
  return true;
}

void AtlasPacker::StartOver() {
  top_ = 0;
  shelves_.clear();
  givenBack_.clear();
}
