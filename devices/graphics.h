// gxtkGraphics: the graphics device, a batch renderer over OpenGL 1.x fixed function.
// Vertices are transformed and coloured on the CPU into one client-side batch inside the
// object, drawn with one call per batch. Loaded pictures share atlas pages, so a batch
// runs on across images of one page; untextured quads join it through the page's white
// texel. Reaches the window only through wnd_current().
#pragma once
#ifdef __SSE2__
#include <emmintrin.h>  // the colour packing, four components at once
#endif
#include <cstdint>
#include <memory>

#include "devices/gxtk_object.h"
#include "devices/surface.h"

struct gxtkGraphics : gxtkObject {
  // Primitive kinds of a batch; there is no kind 3.
  enum { BATCH_POINTS = 1, BATCH_LINES = 2, BATCH_QUADS = 4, BATCH_FAN = 5 };
  static constexpr int kMaxVertices = 1024;
  static constexpr int kMaxQuads = kMaxVertices / 4;

  // One vertex exactly as OpenGL reads it (stride 20 bytes). Colour bytes in memory are
  // R, G, B, A, premultiplied.
  struct Vertex {
    float x, y;  // window pixels, y down
    float u, v;  // texture coordinates; untouched by untextured primitives
    uint32_t color;
  };

  // An affine matrix: (x, y) -> (x*ax + y*bx + tx, x*ay + y*by + ty).
  struct Matrix {
    float ax, ay, bx, by, tx, ty;

    // Exact comparisons, as SetMatrix decides whether to transform at all.
    bool IsIdentity() const { return ax == 1 && ay == 0 && bx == 0 && by == 1 && tx == 0 && ty == 0; }
  };

  // White, opaque, identity matrix, empty batch.
  gxtkGraphics();

  virtual int Mode() { return mode; }
  virtual int Width() { return width; }
  virtual int Height() { return height; }
  virtual gxtkSurface* LoadSurface(const String& path);
  virtual gxtkSurface* LoadSurface__UNSAFE__(gxtkSurface* surface, const String& path);
  virtual gxtkSurface* CreateSurface(int width, int height);
  virtual int Cls(float r, float g, float b);
  virtual int SetAlpha(float a);
  virtual int SetColor(float r, float g, float b);
  virtual int SetBlend(int blend);
  virtual int SetScissor(int x, int y, int w, int h);
  virtual int SetMatrix(float ax, float ay, float bx, float by, float tx, float ty);
  virtual int DrawPoint(float x, float y);
  virtual int DrawRect(float x, float y, float w, float h);
  virtual int DrawLine(float x1, float y1, float x2, float y2);
  virtual int DrawOval(float x, float y, float w, float h);
  virtual int DrawPoly(Array<float> points);
  virtual int DrawSurface(gxtkSurface* surface, float x, float y);
  virtual int DrawSurface2(gxtkSurface* surface, float x, float y, int srcX, int srcY, int srcW, int srcH);
  // Window pixels as 0xAARRGGBB words, top row first, into pixels[offset + row * pitch].
  virtual int ReadPixels(Array<int> pixels, int x, int y, int w, int h, int offset, int pitch);
  // 0xAARRGGBB words (straight alpha) into a rectangle of the surface's texture.
  virtual int WritePixels2(gxtkSurface* surface, Array<int> pixels, int x, int y, int w, int h, int offset,
                           int pitch);

  // Frame bracket, driven by the host: Validate (skip the frame on false), BeginRender,
  // drawing, EndRender.
  bool Validate();
  void BeginRender();
  void Flush();
  void EndRender();
  // After a lost context was given back (its texture names standing for new, empty
  // textures): fills every texture again from its kept copy (gxtkKeepTextureShadows)
  // and drops the batch drawn for the old one. The next BeginRender sets the rest.
  void RestoreContext();

  // What the frame bracket does: 1 draws in the window; 0 makes it a no-op (a device
  // that draws nothing still reports Mode() 1 to the framework).
  void SetMode(int newMode) { mode = newMode; }
  // The surface frames land in, as read by the last Validate: the window's size, or a
  // real window of another size showing a stand-in's frames. Frames sit at its top-left.
  int ShownWidth() const { return shownWidth; }
  int ShownHeight() const { return shownHeight; }
  // True when the framework may append this device's quads itself through the inline
  // stand-ins below; false for a device that overrides drawing calls, which is then
  // given every call.
  bool TakesInlineCalls() const { return inlineCalls; }

  // Counts since the device was made; for tests and benchmarks. Draw calls issued,
  // flushes that sampled another texture than the one before, quads drawn.
  long long DrawCalls() const { return drawCalls; }
  long long TextureBinds() const { return textureBinds; }
  long long QuadsDrawn() const { return quadsDrawn; }

  // Loaded pictures go onto shared pages when set (ZORBLAT_ATLAS=0 clears it): a test
  // can compare both ways or look at a texture of its own.
  void SetUseAtlas(bool use) { useAtlas = use; }
  // The shared pages; null before the first load that uses them.
  const TextureAtlas* Atlas() const { return atlas.get(); }

  // The drawing state as the device holds it: colour 0..255, alpha 0..1, the packed
  // premultiplied colour of new vertices (red in the lowest byte) and the matrix.
  float Red() const { return red; }
  float Green() const { return green; }
  float Blue() const { return blue; }
  float Alpha() const { return alpha; }
  uint32_t PackedColor() const { return packedColor; }
  Matrix CurrentMatrix() const { return {ax, ay, bx, by, tx, ty}; }

  // The batch not yet flushed: its kind, its primitives (vertices for a fan), the
  // surface it samples (null: untextured or a white texel) and its vertices.
  struct PendingBatch {
    int kind;
    int count;
    const gxtkSurface* surface;
    const Vertex* vertices;
  };
  PendingBatch Pending() const { return {batchKind, batchCount, batchSurface, vertexBuffer}; }

  // Inline stand-ins for the virtual calls, for callers that have checked
  // TakesInlineCalls (no subclass overrides what they stand for): the same
  // fields, vertices and batches as the calls named, without a call per sprite.
  // SetAlpha(a) and SetColor(r, g, b); the colour is packed again only when it changed.
  void ChangeAlpha(float a);
  void ChangeColor(float r, float g, float b);
  // SetMatrix(m), then DrawSurface(surface, 0, 0) or DrawSurface2(surface, 0, 0, srcX,
  // srcY, srcW, srcH), except that the device's own matrix is left as it was: for one
  // quad per matrix, the way a rotated or scaled image is drawn.
  void DrawSurfaceThrough(const Matrix& m, gxtkSurface* surface);
  void DrawSurface2Through(const Matrix& m, gxtkSurface* surface, int srcX, int srcY, int srcW, int srcH);
  // DrawSurface(surface, x, y) and DrawSurface2(surface, x, y, srcX, srcY, srcW, srcH)
  // through the device's own matrix.
  void DrawSurfaceAt(gxtkSurface* surface, float x, float y);
  void DrawSurface2At(gxtkSurface* surface, float x, float y, int srcX, int srcY, int srcW, int srcH);

 protected:
  // How the framework reaches a device: Inline lets it append quads through the inline
  // stand-ins; Every gives it every call, as a device that overrides drawing calls needs.
  enum class Calls { Inline, Every };
  explicit gxtkGraphics(Calls calls);

 private:
  void FlushBatch();
  Vertex* Append(int kind, int capacity, gxtkSurface* surface, int verticesPerPrimitive);
  void StartBatch(int kind, gxtkSurface* surface);
  Vertex* AppendPlainQuad();
  void PutQuad(Vertex* v, const Matrix& m, bool transformed, float x0, float y0, float x1, float y1);
  void PutVertex(Vertex* v, float x, float y);
  void AppendSurface(const Matrix& m, bool transformed, gxtkSurface* surface, float x, float y);
  void AppendSurface2(const Matrix& m, bool transformed, gxtkSurface* surface, float x, float y, int srcX, int srcY,
                      int srcW, int srcH);
  void UpdatePackedColor();
  int WriteAtlasPixels(gxtkSurface* surface, Array<int> pixels, int x, int y, int w, int h, int offset, int pitch);

  int mode = 1;  // 1 = render to the window; 0 makes the frame bracket a no-op
  int width = 0;  // window size as read by the last Validate
  int height = 0;
  int shownWidth = 0;
  int shownHeight = 0;
  // OpenGL's row for the bottom of a rectangle at y, h high: it counts rows from the
  // bottom of the shown surface.
  int GlY(int y, int h) const { return shownHeight - y - h; }
  uint32_t packedColor;  // premultiplied colour of new vertices, red in the lowest byte
  float red, green, blue;  // 0..255
  float alpha;             // 0..1
  float ax, ay, bx, by, tx, ty;  // (x, y) -> (x*ax + y*bx + tx, x*ay + y*by + ty)
  bool isTransformed;
  Vertex vertexBuffer[kMaxVertices];
  uint16_t quadIndexTable[kMaxQuads * 6];  // quad q: 4q, 4q+1, 4q+2, 4q, 4q+2, 4q+3
  int batchKind;   // kind of the pending batch; meaningless while batchCount is 0
  int batchCount;  // primitives pending (vertices for a fan); 0 = empty
  gxtkSurface* batchSurface;  // borrowed, not traced: the batch never outlives a frame
  // What the pending batch samples: texturing on or off, the texture, and the texture
  // coordinates of its white texel (-1: none, untextured quads cannot join).
  bool batchTextured = false;
  unsigned batchTexture = 0;
  float batchWhiteU = -1, batchWhiteV = -1;
  bool texturingOn = false;   // GL_TEXTURE_2D as last set by this device
  long long drawCalls = 0;
  long long textureBinds = 0;
  long long quadsDrawn = 0;
  unsigned lastFlushTexture = 0;  // texture of the last textured flush this frame; 0: none yet
  bool useAtlas = gxtkAtlasEnabled();
  // The shared pages; made at the first load that uses them (it asks OpenGL for the
  // largest texture).
  std::unique_ptr<TextureAtlas> atlas;

  bool inlineCalls = true;
};

// Segment count of an ellipse with half axes xr, yr drawn through the given matrix
// (the identity when transformed is false): 12..1024, a multiple of 4 in between.
int OvalSegments(float xr, float yr, bool transformed, float ax, float ay, float bx, float by);

// ---- Inline bodies: shared by the virtual operations and their inline stand-ins ----

namespace gxtk_graphics_detail {

// Colour component as a byte; out-of-range and NaN values are pinned rather than
// bleeding into the neighbouring bytes of the packed colour.
inline uint32_t ToByte(float value) {
  float pinned = value > 0 ? value : 0.0f;  // NaN too
  pinned = pinned < 255 ? pinned : 255.0f;
  return static_cast<uint32_t>(pinned);
}

// Texture coordinates of a quad's corners, in the corner order of PutQuad.
inline void PutTexCoords(gxtkGraphics::Vertex* v, float u0, float v0, float u1, float v1) {
  v[0].u = u0;
  v[0].v = v0;
  v[1].u = u1;
  v[1].v = v0;
  v[2].u = u1;
  v[2].v = v1;
  v[3].u = u0;
  v[3].v = v1;
}

}  // namespace gxtk_graphics_detail

inline void gxtkGraphics::UpdatePackedColor() {
#ifdef __SSE2__
  // The four products pinned to 0..255 (NaN to 0, as ToByte does), truncated and packed
  // to bytes in one go: red lands in the lowest byte.
  __m128 products = _mm_mul_ps(_mm_setr_ps(red, green, blue, 255), _mm_set1_ps(alpha));
  __m128 pinned = _mm_min_ps(_mm_max_ps(products, _mm_setzero_ps()), _mm_set1_ps(255));
  __m128i words = _mm_cvttps_epi32(pinned);
  __m128i halves = _mm_packs_epi32(words, words);
  __m128i bytes = _mm_packus_epi16(halves, halves);
  packedColor = static_cast<uint32_t>(_mm_cvtsi128_si32(bytes));
#else
  using gxtk_graphics_detail::ToByte;
  packedColor = ToByte(red * alpha) | ToByte(green * alpha) << 8 | ToByte(blue * alpha) << 16 |
                ToByte(alpha * 255) << 24;
#endif
}

inline void gxtkGraphics::ChangeAlpha(float a) {
  // Equal values pack equally (+0 and -0 included); NaN never compares equal.
  bool same = a == alpha;
  alpha = a;
  if (!same) UpdatePackedColor();
}

inline void gxtkGraphics::ChangeColor(float r, float g, float b) {
  bool same = r == red && g == green && b == blue;
  red = r;
  green = g;
  blue = b;
  if (!same) UpdatePackedColor();
}

inline void gxtkGraphics::StartBatch(int kind, gxtkSurface* surface) {
  batchKind = kind;
  batchSurface = surface;
  batchTextured = surface != nullptr;
  batchTexture = surface ? surface->Texture() : 0;
  batchWhiteU = surface ? surface->WhiteU() : -1;
  batchWhiteV = surface ? surface->WhiteV() : -1;
}

// Room for one primitive in the pending batch, starting a new batch when the kind or
// texture differs or the batch is full. Images of one atlas page share a batch.
inline gxtkGraphics::Vertex* gxtkGraphics::Append(int kind, int capacity, gxtkSurface* surface,
                                                  int verticesPerPrimitive) {
  const bool sameTexture = surface ? batchTextured && batchTexture == surface->Texture() : !batchTextured;
  if (batchKind != kind || batchCount == capacity || !sameTexture) {
    if (batchCount > 0) FlushBatch();
    StartBatch(kind, surface);
  }
  return &vertexBuffer[batchCount++ * verticesPerPrimitive];
}

// The corners (x0, y0), (x1, y0), (x1, y1), (x0, y1) in that order, through m when
// transformed, as given otherwise.
inline void gxtkGraphics::PutQuad(Vertex* v, const Matrix& m, bool transformed, float x0, float y0, float x1,
                                  float y1) {
  uint32_t color = packedColor;
  if (transformed) {
    v[0].x = x0 * m.ax + y0 * m.bx + m.tx;
    v[0].y = x0 * m.ay + y0 * m.by + m.ty;
    v[1].x = x1 * m.ax + y0 * m.bx + m.tx;
    v[1].y = x1 * m.ay + y0 * m.by + m.ty;
    v[2].x = x1 * m.ax + y1 * m.bx + m.tx;
    v[2].y = x1 * m.ay + y1 * m.by + m.ty;
    v[3].x = x0 * m.ax + y1 * m.bx + m.tx;
    v[3].y = x0 * m.ay + y1 * m.by + m.ty;
  } else {
    v[0].x = x0;
    v[0].y = y0;
    v[1].x = x1;
    v[1].y = y0;
    v[2].x = x1;
    v[2].y = y1;
    v[3].x = x0;
    v[3].y = y1;
  }
  v[0].color = v[1].color = v[2].color = v[3].color = color;
}

// Texture coordinates count from the image's place in its texture (texX, texY), which
// is (0, 0) for a texture of its own: there they are the products they always were.
inline void gxtkGraphics::AppendSurface(const Matrix& m, bool transformed, gxtkSurface* surface, float x, float y) {
  Vertex* v = Append(BATCH_QUADS, kMaxQuads, surface, 4);
  const int w = surface->Width(), h = surface->Height();
  PutQuad(v, m, transformed, x, y, x + static_cast<float>(w), y + static_cast<float>(h));
  const int left = surface->TexX(), top = surface->TexY();
  const float us = surface->UScale(), vs = surface->VScale();
  gxtk_graphics_detail::PutTexCoords(v, left * us, top * vs, (left + w) * us, (top + h) * vs);
}

inline void gxtkGraphics::AppendSurface2(const Matrix& m, bool transformed, gxtkSurface* surface, float x, float y,
                                         int srcX, int srcY, int srcW, int srcH) {
  Vertex* v = Append(BATCH_QUADS, kMaxQuads, surface, 4);
  PutQuad(v, m, transformed, x, y, x + srcW, y + srcH);
  const int left = surface->TexX() + srcX, top = surface->TexY() + srcY;
  const float us = surface->UScale(), vs = surface->VScale();
  gxtk_graphics_detail::PutTexCoords(v, left * us, top * vs, (left + srcW) * us, (top + srcH) * vs);
}

inline void gxtkGraphics::DrawSurfaceAt(gxtkSurface* surface, float x, float y) {
  AppendSurface(CurrentMatrix(), isTransformed, surface, x, y);
}

inline void gxtkGraphics::DrawSurface2At(gxtkSurface* surface, float x, float y, int srcX, int srcY, int srcW,
                                         int srcH) {
  AppendSurface2(CurrentMatrix(), isTransformed, surface, x, y, srcX, srcY, srcW, srcH);
}

inline void gxtkGraphics::DrawSurfaceThrough(const Matrix& m, gxtkSurface* surface) {
  AppendSurface(m, !m.IsIdentity(), surface, 0, 0);
}

inline void gxtkGraphics::DrawSurface2Through(const Matrix& m, gxtkSurface* surface, int srcX, int srcY, int srcW,
                                              int srcH) {
  AppendSurface2(m, !m.IsIdentity(), surface, 0, 0, srcX, srcY, srcW, srcH);
}
