#pragma once

// The OpenGL functions the renderer calls: from libepoxy on the desktop (OpenGL 3.3 core or
// OpenGL ES 3.0, whichever the window got), from the browser's WebGL2 (OpenGL ES 3.0) in the
// page.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace desktop {

// Desktop OpenGL, whose shaders are GLSL 3.30 core, rather than OpenGL ES or WebGL2 (GLSL ES
// 3.00).
inline bool IsDesktopGl() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

// Waits until everything handed to OpenGL so far is drawn. A software renderer keeps what it has
// made of the triangles of each piece of work in a pile of its own until it takes that pile up
// again, and it takes the first pile that is free: work handed in after a wait goes to the pile
// the next work frees, rather than to one that may keep it for many frames. The page's WebGL
// draws in the browser's own process, where a finish is a round trip and nothing piles up, so
// it flushes.
inline void WaitForTheDrawing() {
#ifdef __EMSCRIPTEN__
    glFlush();
#else
    glFinish();
#endif
}

}  // namespace desktop
