// gxtkGraphics: batching, per-vertex transform and colour, the flush, the frame bracket
// and pixel read-back. Matrix and colour changes never flush; a change of primitive kind,
// texture, blend or scissor does, as do a full batch and the end of the frame.
#include "devices/graphics.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "devices/texture_shadow.h"
#include "platform/window.h"

static_assert(sizeof(gxtkGraphics::Vertex) == 20, "OpenGL reads vertices with a 20-byte stride");

namespace {

constexpr int kLineCapacity = gxtkGraphics::kMaxVertices / 2;
constexpr float kTwoPi = 6.2831854820251465f;

// True when every row start offset + r * pitch (r < h) leaves room for w elements.
bool RectFitsArray(int length, int w, int h, int offset, int pitch) {
  if (w <= 0 || h <= 0 || offset < 0) return false;
  long long first = offset;
  long long last = offset + static_cast<long long>(h - 1) * pitch;
  return first + w <= length && last >= 0 && last + w <= length;
}

}  // namespace

gxtkGraphics::gxtkGraphics() : gxtkGraphics(Calls::Inline) {}

gxtkGraphics::gxtkGraphics(Calls calls)
    : packedColor(0xffffffffu),
      red(255),
      green(255),
      blue(255),
      alpha(1),
      ax(1), ay(0), bx(0), by(1), tx(0), ty(0),
      isTransformed(false),
      batchKind(BATCH_QUADS),
      batchCount(0),
      batchSurface(nullptr),
      inlineCalls(calls == Calls::Inline) {
  for (int q = 0; q < kMaxQuads; ++q) {
    uint16_t* index = &quadIndexTable[q * 6];
    uint16_t first = static_cast<uint16_t>(q * 4);
    index[0] = first;
    index[1] = first + 1;
    index[2] = first + 2;
    index[3] = first;
    index[4] = first + 2;
    index[5] = first + 3;
  }
}

// ---- Surfaces ----

gxtkSurface* gxtkGraphics::LoadSurface(const String& path) {
  gxtkSurface* surface = gc_new<gxtkSurface>();
  if (!LoadSurface__UNSAFE__(surface, path)) return nullptr;
  if (!atlas && useAtlas) atlas = std::make_unique<TextureAtlas>(std::min(kAtlasPageSize, MaxTextureSize()));
  if (useAtlas && surface->JoinAtlas(atlas.get())) return surface;
  return surface->OnUnsafeLoadComplete() ? surface : nullptr;
}

gxtkSurface* gxtkGraphics::LoadSurface__UNSAFE__(gxtkSurface* surface, const String& path) {
  int w = 0, h = 0, depth = 0;
  unsigned char* pixels = loadImage(path, &w, &h, &depth);
  if (!pixels) return nullptr;
  surface->SetData(pixels, w, h, depth);
  // Surfaces that became garbage hold textures: release them at the next safe point.
  gc_force_sweep = 1;
  return surface;
}

gxtkSurface* gxtkGraphics::CreateSurface(int w, int h) {
  // A negative size would end up as a 1x1 texture claiming that size.
  if (w < 0 || h < 0) return nullptr;
  gxtkSurface* surface = gc_new<gxtkSurface>(nullptr, w, h, 4);
  return surface->OnUnsafeLoadComplete() ? surface : nullptr;
}

// ---- Drawing state ----

int gxtkGraphics::Cls(float r, float g, float b) {
  batchCount = 0;
  glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  return 0;
}

int gxtkGraphics::SetAlpha(float a) {
  ChangeAlpha(a);
  return 0;
}

int gxtkGraphics::SetColor(float r, float g, float b) {
  ChangeColor(r, g, b);
  return 0;
}

int gxtkGraphics::SetBlend(int blend) {
  Flush();
  if (blend == 1) {
    glBlendFunc(GL_ONE, GL_ONE);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  return 0;
}

int gxtkGraphics::SetScissor(int x, int y, int w, int h) {
  Flush();
  if (x == 0 && y == 0 && w == Width() && h == Height()) {
    glDisable(GL_SCISSOR_TEST);
  } else {
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, GlY(y, h), w, h);
  }
  return 0;
}

int gxtkGraphics::SetMatrix(float newAx, float newAy, float newBx, float newBy, float newTx, float newTy) {
  ax = newAx;
  ay = newAy;
  bx = newBx;
  by = newBy;
  tx = newTx;
  ty = newTy;
  isTransformed = ax != 1 || ay != 0 || bx != 0 || by != 1 || tx != 0 || ty != 0;
  return 0;
}

// ---- Batching (Append and the quad writers are inline in the header) ----

inline void gxtkGraphics::PutVertex(Vertex* v, float x, float y) {
  if (isTransformed) {
    v->x = x * ax + y * bx + tx;
    v->y = x * ay + y * by + ty;
  } else {
    v->x = x;
    v->y = y;
  }
  v->color = packedColor;
}

int gxtkGraphics::DrawPoint(float x, float y) {
  PutVertex(Append(BATCH_POINTS, kMaxVertices, nullptr, 1), x, y);
  return 0;
}

// Room for an untextured quad: in the pending quad batch when that is untextured or its
// texture has a white texel (sampled at every corner, it leaves the colour as it is),
// otherwise in a new batch on the atlas's home page, or untextured without an atlas.
gxtkGraphics::Vertex* gxtkGraphics::AppendPlainQuad() {
  if (batchCount == 0 || batchKind != BATCH_QUADS || batchCount == kMaxQuads ||
      (batchTextured && batchWhiteU < 0)) {
    if (batchCount > 0) FlushBatch();
    StartBatch(BATCH_QUADS, nullptr);
    if (const AtlasPage* home = atlas ? atlas->HomePage() : nullptr) {
      batchTextured = true;
      batchTexture = home->Texture();
      batchWhiteU = home->WhiteU();
      batchWhiteV = home->WhiteV();
    }
  }
  Vertex* v = &vertexBuffer[batchCount++ * 4];
  if (batchTextured) gxtk_graphics_detail::PutTexCoords(v, batchWhiteU, batchWhiteV, batchWhiteU, batchWhiteV);
  return v;
}

int gxtkGraphics::DrawRect(float x, float y, float w, float h) {
  PutQuad(AppendPlainQuad(), CurrentMatrix(), isTransformed, x, y, x + w, y + h);
  return 0;
}

int gxtkGraphics::DrawLine(float x1, float y1, float x2, float y2) {
  Vertex* v = Append(BATCH_LINES, kLineCapacity, nullptr, 2);
  PutVertex(&v[0], x1, y1);
  PutVertex(&v[1], x2, y2);
  return 0;
}

int gxtkGraphics::DrawSurface(gxtkSurface* surface, float x, float y) {
  AppendSurface(CurrentMatrix(), isTransformed, surface, x, y);
  return 0;
}

int gxtkGraphics::DrawSurface2(gxtkSurface* surface, float x, float y, int srcX, int srcY, int srcW,
                               int srcH) {
  AppendSurface2(CurrentMatrix(), isTransformed, surface, x, y, srcX, srcY, srcW, srcH);
  return 0;
}

// ---- Shapes drawn at once ----

int OvalSegments(float xr, float yr, bool transformed, float ax, float ay, float bx, float by) {
  // Worked in float and clamped before any conversion, so huge radii cannot overflow.
  float segs;
  if (transformed) {
    segs = std::sqrt((xr * ax) * (xr * ax) + (xr * ay) * (xr * ay)) +
           std::sqrt((yr * bx) * (yr * bx) + (yr * by) * (yr * by));
  } else {
    segs = std::fabs(std::trunc(xr)) + std::fabs(std::trunc(yr));
  }
  if (!(segs >= 12)) return 12;  // NaN included
  if (segs > 1024) return 1024;
  return static_cast<int>(segs) & ~3;
}

int gxtkGraphics::DrawOval(float x, float y, float w, float h) {
  Flush();
  StartBatch(BATCH_FAN, nullptr);
  float xr = w * 0.5f, yr = h * 0.5f;
  float cx = x + xr, cy = y + yr;
  int segs = OvalSegments(xr, yr, isTransformed, ax, ay, bx, by);
  for (int i = 0; i < segs; ++i) {
    float theta = static_cast<float>(i) * kTwoPi / static_cast<float>(segs);
    // Minus: counter-clockwise on screen, starting at the rightmost point.
    PutVertex(&vertexBuffer[i], cx + std::cos(theta) * xr, cy - std::sin(theta) * yr);
  }
  batchCount = segs;
  FlushBatch();
  return 0;
}

int gxtkGraphics::DrawPoly(Array<float> points) {
  int n = points.Length() / 2;
  if (n < 3 || n > kMaxVertices) return 0;
  Flush();
  StartBatch(BATCH_FAN, nullptr);
  const float* xy = points.Data();
  for (int i = 0; i < n; ++i) PutVertex(&vertexBuffer[i], xy[2 * i], xy[2 * i + 1]);
  batchCount = n;
  FlushBatch();
  return 0;
}

// ---- Flush and frame bracket ----

void gxtkGraphics::FlushBatch() {
  // Texturing is switched only when it changes between batches: toggling it around
  // every draw call makes the GL driver revalidate its state each time.
  bool textured = batchTextured;
  if (textured != texturingOn) {
    if (textured) {
      glEnable(GL_TEXTURE_2D);
    } else {
      glDisable(GL_TEXTURE_2D);
    }
    texturingOn = textured;
  }
  if (textured) {
    glBindTexture(GL_TEXTURE_2D, batchTexture);
    if (batchTexture != lastFlushTexture) ++textureBinds;
    lastFlushTexture = batchTexture;
  }
  switch (batchKind) {
    case BATCH_POINTS:
      glDrawArrays(GL_POINTS, 0, batchCount);
      ++drawCalls;
      break;
    case BATCH_LINES:
      glDrawArrays(GL_LINES, 0, batchCount * 2);
      ++drawCalls;
      break;
    case BATCH_QUADS:
      glDrawElements(GL_TRIANGLES, batchCount * 6, GL_UNSIGNED_SHORT, quadIndexTable);
      ++drawCalls;
      quadsDrawn += batchCount;
      break;
    case BATCH_FAN:
      glDrawArrays(GL_TRIANGLE_FAN, 0, batchCount);
      ++drawCalls;
      break;
  }
  batchCount = 0;
}

void gxtkGraphics::Flush() {
  if (batchCount > 0) FlushBatch();
}

bool gxtkGraphics::Validate() {
  width = height = shownWidth = shownHeight = 0;
  if (Window* window = wnd_current()) {
    window->GetSize(&width, &height);
    window->GetShownSize(&shownWidth, &shownHeight);
  }
  return width > 0 && height > 0;
}

void gxtkGraphics::BeginRender() {
  if (mode == 0) return;
  if (shownWidth != width || shownHeight != height) {
    // Frames of another size than the surface: what they do not cover is cleared, so
    // no earlier frame shows around them.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glViewport(0, GlY(0, height), width, height);
  // One unit per window pixel, origin top-left, y down.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  const int stride = sizeof(Vertex);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(2, GL_FLOAT, stride, &vertexBuffer[0].x);
  glTexCoordPointer(2, GL_FLOAT, stride, &vertexBuffer[0].u);
  glColorPointer(4, GL_UNSIGNED_BYTE, stride, &vertexBuffer[0].color);

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_TEXTURE_2D);
  texturingOn = false;
  batchCount = 0;
  lastFlushTexture = 0;
}

void gxtkGraphics::RestoreContext() {
  batchCount = 0;
  texturingOn = false;
  lastFlushTexture = 0;
  RestoreShadowedTextures();
}

void gxtkGraphics::EndRender() {
  if (mode != 0) Flush();
  if (Window* window = wnd_current()) window->SwapBuffers();
}

// ---- Pixel transfer ----

// Pixels move through OpenGL as R, G, B, A bytes, the one layout WebGL reads and writes
// too; the program's ints are 0xAARRGGBB. The swap is its own inverse.
static uint32_t SwapRedBlue(uint32_t p) { return (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16; }

int gxtkGraphics::ReadPixels(Array<int> pixels, int x, int y, int w, int h, int offset, int pitch) {
  Flush();
  // A rectangle the array cannot hold is refused rather than written past its end.
  if (!RectFitsArray(pixels.Length(), w, h, offset, pitch)) return 0;
  std::vector<uint32_t> buffer(static_cast<size_t>(w) * h);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(x, GlY(y, h), w, h, GL_RGBA, GL_UNSIGNED_BYTE, buffer.data());
  int* out = pixels.Data();
  for (int r = 0; r < h; ++r) {
    const uint32_t* row = &buffer[static_cast<size_t>(h - 1 - r) * w];  // OpenGL rows run bottom-up
    int* dest = out + offset + r * pitch;
    for (int c = 0; c < w; ++c) dest[c] = static_cast<int>(SwapRedBlue(row[c]));
  }
  return 0;
}

int gxtkGraphics::WritePixels2(gxtkSurface* surface, Array<int> pixels, int x, int y, int w, int h, int offset,
                               int pitch) {
  Flush();
  // A rectangle the array does not hold is refused rather than read past its end.
  if (!surface || !RectFitsArray(pixels.Length(), w, h, offset, pitch)) return 0;
  if (surface->OnAtlas()) return WriteAtlasPixels(surface, pixels, x, y, w, h, offset, pitch);
  std::vector<uint32_t> buffer(static_cast<size_t>(w) * h);
  const int* in = pixels.Data();
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) {
      uint32_t p = static_cast<uint32_t>(in[offset + r * pitch + c]);
      uint32_t a = p >> 24;
      uint32_t red = (p >> 16 & 255) * a / 255, green = (p >> 8 & 255) * a / 255, blue = (p & 255) * a / 255;
      buffer[static_cast<size_t>(r) * w + c] = SwapRedBlue(a << 24 | red << 16 | green << 8 | blue);
    }
  }
  glBindTexture(GL_TEXTURE_2D, surface->Texture());
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, buffer.data());
  ShadowWrite(surface->Texture(), 4, x, y, w, h, buffer.data());
  return 0;
}

int gxtkGraphics::WriteAtlasPixels(gxtkSurface* surface, Array<int> pixels, int x, int y, int w, int h, int offset,
                                   int pitch) {
  // Only the image's own rectangle: beyond it lie other images of the page.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, surface->Width()), y1 = std::min(y + h, surface->Height());
  if (x0 >= x1 || y0 >= y1) return 0;
  const int cw = x1 - x0, ch = y1 - y0;
  std::vector<unsigned char> rgba(static_cast<size_t>(cw) * ch * 4);
  const int* in = pixels.Data();
  for (int r = 0; r < ch; ++r) {
    for (int c = 0; c < cw; ++c) {
      uint32_t p = static_cast<uint32_t>(in[offset + (r + y0 - y) * pitch + (c + x0 - x)]);
      uint32_t a = p >> 24;
      unsigned char* q = &rgba[(static_cast<size_t>(r) * cw + c) * 4];
      q[0] = static_cast<unsigned char>((p >> 16 & 255) * a / 255);
      q[1] = static_cast<unsigned char>((p >> 8 & 255) * a / 255);
      q[2] = static_cast<unsigned char>((p & 255) * a / 255);
      q[3] = static_cast<unsigned char>(a);
    }
  }
  TextureAtlas::Write(surface->Place(), surface->Width(), surface->Height(), rgba.data(), x0, y0, cw, ch);
  return 0;
}
