// TextureAtlas: pages are RGBA textures with nearest sampling and clamped edges, like a
// surface's own texture; images are written with their copied edge ring in one upload.
#include "devices/texture_atlas.h"

#include "devices/texture_shadow.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The texel of image (x, y) with x and y pinned to the image: the edge ring's content.
inline const unsigned char* ClampedTexel(const unsigned char* rgba, int width, int height, int x, int y) {
  x = std::min(std::max(x, 0), width - 1);
  y = std::min(std::max(y, 0), height - 1);
  return rgba + (static_cast<size_t>(y) * width + x) * 4;
}

}  // namespace

AtlasPage::~AtlasPage() {
  if (texture_ == 0) return;
  ShadowForget(texture_);
  glDeleteTextures(1, &texture_);
}

std::shared_ptr<AtlasPage> TextureAtlas::NewPage() {
  auto page = std::make_shared<AtlasPage>(pageSize_);
  glGenTextures(1, &page->texture_);
  glBindTexture(GL_TEXTURE_2D, page->texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pageSize_, pageSize_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  if (glGetError() != GL_NO_ERROR) return nullptr;  // the destructor deletes the name
  ShadowAllocate(page->texture_, 4, pageSize_, pageSize_);

  // The white texel, below the packer's rows so that it outlives every start-over.
  static_assert(AtlasPage::kWhiteRoom == 1 + 2 * kAtlasPadding, "the white texel's room holds it and its ring");
  AtlasPlace white{page, {0, pageSize_ - AtlasPage::kWhiteRoom, AtlasPage::kWhiteRoom, AtlasPage::kWhiteRoom}};
  const unsigned char texel[4] = {255, 255, 255, 255};
  Write(white, 1, 1, texel, 0, 0, 1, 1);
  page->whiteU_ = (white.room.x + kAtlasPadding + 0.5f) / pageSize_;
  page->whiteV_ = (white.room.y + kAtlasPadding + 0.5f) / pageSize_;
  return page;
}

bool TextureAtlas::Add(const unsigned char* rgba, int width, int height, AtlasPlace* out) {
  const int w = (width + 2 * kAtlasPadding + 1) & ~1, h = (height + 2 * kAtlasPadding + 1) & ~1;
  if (width <= 0 || height <= 0 || w > pageSize_ || h > pageSize_ - AtlasPage::kWhiteRoom) return false;
  AtlasPlace place;
  for (const auto& page : pages_) {
    if (page->packer_.Take(w, h, &place.room)) {
      place.page = page;
      break;
    }
  }
  if (!place.page) {
    if (static_cast<int>(pages_.size()) >= kAtlasMaxPages) return false;
    std::shared_ptr<AtlasPage> page = NewPage();
    if (!page || !page->packer_.Take(w, h, &place.room)) return false;
    pages_.push_back(page);
    place.page = page;
  }
  Write(place, width, height, rgba, 0, 0, width, height);
  *out = place;
  return true;
}

void TextureAtlas::Remove(AtlasPlace* place) {
  if (!place->page) return;
  place->page->packer_.Give(place->room);
  place->page.reset();
}

void TextureAtlas::Write(const AtlasPlace& place, int imageWidth, int imageHeight, const unsigned char* rgba, int x,
                         int y, int w, int h) {
  // The written rectangle grows by the ring on every side where it reaches the image's edge.
  const int left = x == 0 ? kAtlasPadding : 0, top = y == 0 ? kAtlasPadding : 0;
  const int right = x + w == imageWidth ? kAtlasPadding : 0, bottom = y + h == imageHeight ? kAtlasPadding : 0;
  const int outW = w + left + right, outH = h + top + bottom;
  std::vector<unsigned char> texels(static_cast<size_t>(outW) * outH * 4);
  for (int r = 0; r < outH; ++r) {
    for (int c = 0; c < outW; ++c) {
      // rgba holds the w x h rectangle itself; outside it, the nearest texel of it.
      std::memcpy(&texels[(static_cast<size_t>(r) * outW + c) * 4], ClampedTexel(rgba, w, h, c - left, r - top), 4);
    }
  }
  glBindTexture(GL_TEXTURE_2D, place.page->texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const int atX = place.room.x + kAtlasPadding + x - left, atY = place.room.y + kAtlasPadding + y - top;
  glTexSubImage2D(GL_TEXTURE_2D, 0, atX, atY, outW, outH, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  ShadowWrite(place.page->texture_, 4, atX, atY, outW, outH, texels.data());
}

bool gxtkAtlasEnabled() {
  static const bool enabled = [] {
    const char* value = std::getenv("ZORBLAT_ATLAS");
    return !(value && std::strcmp(value, "0") == 0);
  }();
  return enabled;
}

std::vector<unsigned char> gxtkExpandToRgba(const unsigned char* pixels, int count, int depth) {
  std::vector<unsigned char> rgba(static_cast<size_t>(count) * 4);
  for (int i = 0; i < count; ++i) {
    const unsigned char* p = pixels + static_cast<size_t>(i) * depth;
    unsigned char* q = &rgba[static_cast<size_t>(i) * 4];
    switch (depth) {
      case 1: q[0] = q[1] = q[2] = p[0]; q[3] = 255; break;
      case 2: q[0] = q[1] = q[2] = p[0]; q[3] = p[1]; break;
      case 3: q[0] = p[0]; q[1] = p[1]; q[2] = p[2]; q[3] = 255; break;
      default: std::memcpy(q, p, 4); break;
    }
  }
  return rgba;
}
