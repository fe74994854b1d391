#pragma once
// The OpenGL entry points: desktop OpenGL 3.3 core through epoxy, and in the browser WebGL 2
// (OpenGL ES 3.0), whose functions emscripten links directly.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace platform::gl {

// Put before every shader source: the GLSL version of the context, and on OpenGL ES the default
// precisions it asks for. The sources are written once in the common part of GLSL 3.30 and
// GLSL ES 3.00; the few lines that must differ test GL_ES.
extern const char* const kShaderPreamble;

}  // namespace platform::gl
