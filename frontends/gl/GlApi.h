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

}  // namespace desktop
