// The floor a frame is measured against: a bare client-array batch with one texture and
// no device in between, drawing a given number of textured, translucent quads in full
// batches of 256 (one glDrawElements each) and presenting the frame. Header only:
// every .cpp in bench/ is a program of its own.
#pragma once
#include <GL/gl.h>

#include <cstdint>

#include "platform/window.h"

// A bare batch's vertex: position, texture coordinates and a premultiplied RGBA colour.
struct BareVertex {
  float x, y, u, v;
  uint32_t color;
};

// Starts a bare frame: pixel projection over width x height, client arrays over vertices,
// premultiplied blending, no scissor, the screen cleared to the given colour.
inline void bench_BareFrameState(int width, int height, const BareVertex* vertices, float red, float green,
                                 float blue) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glVertexPointer(2, GL_FLOAT, sizeof(BareVertex), &vertices[0].x);
  glTexCoordPointer(2, GL_FLOAT, sizeof(BareVertex), &vertices[0].u);
  glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(BareVertex), &vertices[0].color);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(red, green, blue, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

class BareBatch {
 public:
  // texture: any texture of the current context; width x height: the window.
  BareBatch(unsigned texture, int width, int height) : texture_(texture), width_(width), height_(height) {
    for (int q = 0; q < kQuads; ++q) {
      const uint16_t first = static_cast<uint16_t>(q * 4);
      const uint16_t quad[6] = {first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2),
                                first, static_cast<uint16_t>(first + 2), static_cast<uint16_t>(first + 3)};
      for (int i = 0; i < 6; ++i) indices_[q * 6 + i] = quad[i];
    }
  }

  // One frame of quads 16 x 16 pixels in a grid; returns the draw calls made.
  int Frame(Window* window, int quads) {
    bench_BareFrameState(width_, height_, vertices_, 0, 0, 0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture_);
    int calls = 0, pending = 0;
    for (int i = 0; i < quads; ++i) {
      const float x = static_cast<float>((i * 37) % (width_ - 16)), y = static_cast<float>((i * 23) % (height_ - 16));
      const float corners[4][4] = {{0, 0, 0, 0}, {16, 0, 0.25f, 0}, {16, 16, 0.25f, 0.25f}, {0, 16, 0, 0.25f}};
      BareVertex* v = &vertices_[pending * 4];
      for (int c = 0; c < 4; ++c) v[c] = {x + corners[c][0], y + corners[c][1], corners[c][2], corners[c][3], 0xc0c0c0c0u};
      if (++pending == kQuads) {
        glDrawElements(GL_TRIANGLES, pending * 6, GL_UNSIGNED_SHORT, indices_);
        ++calls;
        pending = 0;
      }
    }
    if (pending > 0) {
      glDrawElements(GL_TRIANGLES, pending * 6, GL_UNSIGNED_SHORT, indices_);
      ++calls;
    }
    glDisable(GL_TEXTURE_2D);
    window->SwapBuffers();
    return calls;
  }

 private:
  static constexpr int kQuads = 256;
  unsigned texture_;
  int width_, height_;
  BareVertex vertices_[kQuads * 4];
  uint16_t indices_[kQuads * 6];
};
