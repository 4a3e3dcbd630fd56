#pragma once

#ifdef __EMSCRIPTEN__
// In the browser: OpenGL ES 3.0 as WebGL 2, through emscripten's GL library. The few desktop
// calls without an ES counterpart are kept behind GW_GLES; shaders are rewritten for GLSL ES
// as they are built (ShaderProgram).
#define GW_GLES 1
#include <GLES3/gl3.h>
#else
// OpenGL 3.3 core entry points. The system's GL library exports them directly (the GL vendor
// dispatch on Linux), so no loader is needed; the renderer checks the context version instead.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif
