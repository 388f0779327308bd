// TextureShadow: the copies, kept in a map by texture name (see texture_shadow.h).
#include "devices/texture_shadow.h"

#include <GL/gl.h>

#include <cstring>
#include <unordered_map>
#include <vector>

// While false, ShadowAllocate makes no entry, so every later ShadowWrite finds none and copies
// nothing.
bool gxtkKeepTextureShadows = false;

namespace {

// One texture's copy: rows top first, tightly packed, width * height * bytesPerTexel bytes.
struct Shadow {
  int bytesPerTexel = 4;
  int width = 0, height = 0;
  std::vector<unsigned char> texels;
};

std::unordered_map<unsigned, Shadow>& Shadows() {
  static std::unordered_map<unsigned, Shadow> shadows;
  return shadows;
}

GLenum FormatFor(int bytesPerTexel) {
  switch (bytesPerTexel) {
    case 1: return GL_LUMINANCE;
    case 2: return GL_LUMINANCE_ALPHA;
    case 3: return GL_RGB;
    default: return GL_RGBA;
  }
}

}  // namespace

// Name 0 is skipped. Allocating again under a name already kept replaces its size and zeroes all
// its texels.
void ShadowAllocate(unsigned name, int bytesPerTexel, int width, int height) {
  if (!gxtkKeepTextureShadows || name == 0) return;
  Shadow& shadow = Shadows()[name];
  shadow.bytesPerTexel = bytesPerTexel;
  shadow.width = width;
  shadow.height = height;
  shadow.texels.assign(static_cast<size_t>(width) * height * bytesPerTexel, 0);
}

// Writes to a name without an entry are dropped, so textures made before the flag was set stay
// uncopied.
void ShadowWrite(unsigned name, int bytesPerTexel, int x, int y, int w, int h, const void* texels) {
  auto found = Shadows().find(name);
  if (found == Shadows().end()) return;
  Shadow& shadow = found->second;
  // Only what lies inside the texture, as OpenGL itself refuses the rest.
  if (bytesPerTexel != shadow.bytesPerTexel || x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > shadow.width || y + h > shadow.height) return;
  // Example: an RGBA texture 8 wide, a write at (2, 1) of width 3 copies 12 bytes per row, the
  // first row at byte (1 * 8 + 2) * 4 = 40.
  const size_t rowBytes = static_cast<size_t>(w) * shadow.bytesPerTexel;
  const auto* in = static_cast<const unsigned char*>(texels);
  for (int r = 0; r < h; ++r) {
    unsigned char* out =
        &shadow.texels[(static_cast<size_t>(y + r) * shadow.width + x) * shadow.bytesPerTexel];
    std::memcpy(out, in + r * rowBytes, rowBytes);
  }
}

void ShadowForget(unsigned name) { Shadows().erase(name); }

void RestoreShadowedTextures() {
  // Alignment 1 matches the packed rows: an RGB row 5 texels wide is 15 bytes, not a multiple of
  // 4. The last texture in map order stays bound afterwards.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const auto& [name, shadow] : Shadows()) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLenum format = FormatFor(shadow.bytesPerTexel);
    glTexImage2D(GL_TEXTURE_2D, 0, format, shadow.width, shadow.height, 0, format, GL_UNSIGNED_BYTE,
                 shadow.texels.data());
  }
}

int ShadowedTextureCount() { return static_cast<int>(Shadows().size()); }
