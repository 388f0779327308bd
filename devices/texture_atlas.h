// TextureAtlas: the pictures the game loads, packed into a few shared textures (pages),
// so that consecutive draws of different images need no texture switch. Each image
// sits inside its room, ringed by copies of its edge texels: a sample that strays past
// the edge reads what clamp-to-edge on a texture of its own would give.
// Every page keeps one white texel, so untextured quads can join a page's batch.
// A page lives as long as the atlas or any surface on it (shared ownership).
#pragma once
#include <memory>
#include <vector>

#include "devices/atlas_packer.h"

class AtlasPage {
 public:
  // The white texel and its ring take the bottom rows' first texels; images the rest.
  explicit AtlasPage(int size) : size_(size), packer_(size, size - kWhiteRoom) {}
  static constexpr int kWhiteRoom = 5;
  ~AtlasPage();
  AtlasPage(const AtlasPage&) = delete;
  AtlasPage& operator=(const AtlasPage&) = delete;

  unsigned Texture() const { return texture_; }  // OpenGL name; owned
  int Size() const { return size_; }             // texels per side
  // Texture coordinates of the white texel's centre.
  float WhiteU() const { return whiteU_; }
  float WhiteV() const { return whiteV_; }

 private:
  friend class TextureAtlas;  // makes the texture and packs and frees rooms

  unsigned texture_ = 0;
  int size_ = 0;
  float whiteU_ = 0, whiteV_ = 0;
  AtlasPacker packer_;
};

// Where one image went: its page and its room there; the image's own (0, 0) is at
// (room.x + kAtlasPadding, room.y + kAtlasPadding).
struct AtlasPlace {
  std::shared_ptr<AtlasPage> page;
  AtlasRect room;
};

// Two texels of ring, and rooms of even sizes, so every image starts at even texel
// coordinates: a sample that falls exactly between two texels is settled by rounding
// half to even, which then picks the same texel of the image as on a texture of its own.
constexpr int kAtlasPadding = 2;
// Page side. Pictures of 1024 x 1024 and larger keep a texture of their own: pages of
// 2048 held them, but their unused room cost the software driver 24 MB of main memory
// at the title menu for three fewer texture binds a frame.
constexpr int kAtlasPageSize = 1024;
// At most this many pages; images that find no room beyond keep their own texture.
constexpr int kAtlasMaxPages = 4;

class TextureAtlas {
 public:
  // pageSize: texels per side, at most the driver's maximum texture size.
  explicit TextureAtlas(int pageSize) : pageSize_(pageSize) {}

  // Puts a width x height image of premultiplied RGBA texels (top row first) on a page;
  // false (nothing changed) when it is too large or no page has room.
  bool Add(const unsigned char* rgba, int width, int height, AtlasPlace* out);
  // Frees the room of an image; the texels stay until the room is reused.
  static void Remove(AtlasPlace* place);
  // Writes w x h premultiplied texels at (x, y) of an image placed by Add (the rectangle
  // lies within the image), refreshing the copied edge texels it touches.
  static void Write(const AtlasPlace& place, int imageWidth, int imageHeight, const unsigned char* rgba, int x,
                    int y, int w, int h);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  const AtlasPage& Page(int i) const { return *pages_[i]; }
  // The page untextured quads use when no textured batch is pending; null before any image.
  AtlasPage* HomePage() const { return pages_.empty() ? nullptr : pages_[0].get(); }

 private:
  std::shared_ptr<AtlasPage> NewPage();

  int pageSize_;
  std::vector<std::shared_ptr<AtlasPage>> pages_;
};

// False when the environment sets ZORBLAT_ATLAS=0: every surface keeps a texture of its
// own, as a reference for comparing pictures. Read once.
bool gxtkAtlasEnabled();

// Texels of a decoded image (depth 1..4, premultiplied where it has alpha) as RGBA, the
// way OpenGL expands luminance and RGB formats.
std::vector<unsigned char> gxtkExpandToRgba(const unsigned char* pixels, int count, int depth);
