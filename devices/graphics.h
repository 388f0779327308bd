// gxtkGraphics: the graphics device, a batch renderer over OpenGL 1.x fixed function.
// Vertices are transformed and coloured on the CPU into one client-side batch inside the
// object, drawn with one call per batch. Reaches the window only through wnd_current().
#pragma once
#include <cstdint>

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

  int mode = 1;  // 1 = render to the window; 0 makes the frame bracket a no-op
  int width = 0;  // window size as read by the last Validate
  int height = 0;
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
  bool texturingOn = false;   // GL_TEXTURE_2D as last set by this device
  long long drawCalls = 0;  // OpenGL draw calls issued so far; for tests and benchmarks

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

 private:
  void FlushBatch();
  Vertex* Append(int kind, int capacity, gxtkSurface* surface, int verticesPerPrimitive);
  void PutQuad(Vertex* v, float x0, float y0, float x1, float y1);
  void PutVertex(Vertex* v, float x, float y);
  void UpdatePackedColor();
};

// Segment count of an ellipse with half axes xr, yr drawn through the given matrix
// (the identity when transformed is false): 12..1024, a multiple of 4 in between.
int OvalSegments(float xr, float yr, bool transformed, float ax, float ay, float bx, float by);
