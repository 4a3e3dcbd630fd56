#pragma once

// OpenGL 3.3 core entry points. The system's GL library exports them directly (the GL vendor
// dispatch on Linux), so no loader is needed; the renderer checks the context version instead.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
