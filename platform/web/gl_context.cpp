// The WebGL context's loss and return (see gl_context.h). The rebuild works on
// Emscripten's tables of GL names and its OpenGL 1.x emulation, both in JavaScript.
#include "platform/web/gl_context.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace {

constexpr const char* kCanvas = "#canvas";
bool lost = false;
bool restored = false;

EM_BOOL ContextLost(int, const void*, void*) {
  lost = true;
  restored = false;
  return EM_TRUE;  // preventDefault: without it the browser never restores the context
}

EM_BOOL ContextRestored(int, const void*, void*) {
  lost = false;
  restored = true;
  return EM_TRUE;
}

}  // namespace

// The names the program holds index GL.textures and GL.buffers; each old object died
// with its context. The emulation keeps vertex and index buffers and compiled shader
// programs of its own, and extension objects are per context too.
EM_JS(void, zorblat_rebuild_gl_objects, (), {
  var context = GL.currentContext;
  var gl = context.GLctx;
  GL.textures.forEach(function(old, name) {
    if (!old) return;
    var texture = gl.createTexture();
    texture.name = name;
    GL.textures[name] = texture;
  });
  GL.buffers.forEach(function(old, name) {
    if (!old) return;
    var buffer = gl.createBuffer();
    buffer.name = name;
    GL.buffers[name] = buffer;
  });
  context.initExtensionsDone = false;
  GL.initExtensions(context);
  GL.generateTempBuffers(true, context);
  GLImmediate.rendererCache = GLImmediate.MapTreeLib.create();
  GLImmediate.lastRenderer = null;
  GLImmediate.lastArrayBuffer = null;
  GLImmediate.TexEnvJIT.init(gl, GLImmediate.MAX_TEXTURES);
});

void WatchGlContext() {
  emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_FALSE,
                                           ContextLost);
  emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_FALSE,
                                               ContextRestored);
}

bool GlContextLost() { return lost; }

bool TakeGlContextRestored() {
  bool was = restored;
  restored = false;
  return was;
}

void RebuildGlObjects() { zorblat_rebuild_gl_objects(); }
