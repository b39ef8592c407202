// The page's canvas and its WebGL2 context.
#include "frontends/web/PageCanvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

// frontends/web/js/canvas.js
extern "C" void aq_canvas_restored(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context);

namespace web {

// Creates a WebGL2 context on the canvas, makes it current and sizes the drawing buffer to the
// layout. Open must succeed before the context is used; Fit can then be called again to follow
// layout changes, and the destructor destroys the context only if one was created.
bool PageCanvas::Open() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;  // the scene has its own, offscreen
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;  // as the window: no multisampling
    context_ = emscripten_webgl_create_context(kSelector, &attributes);
    // Emscripten reports failure as zero or a negative handle.
    if (context_ <= 0)
        return false;
    emscripten_webgl_make_context_current(context_);
    Fit();
    return true;
}

void PageCanvas::Restored() {
    aq_canvas_restored(context_);
    emscripten_webgl_make_context_current(context_);
}

bool PageCanvas::Lost() const {
    return emscripten_is_webgl_context_lost(context_) != EM_FALSE;
}

PageCanvas::~PageCanvas() {
    if (context_ > 0)
        emscripten_webgl_destroy_context(context_);
}

glm::ivec2 PageCanvas::Fit() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kSelector, &cssWidth, &cssHeight);
    // A ratio below 1, as on a zoomed-out page, is raised to 1 so the buffer is not coarser than
    // the layout.
    const double ratio = std::max(emscripten_get_device_pixel_ratio(), 1.0);
    const glm::ivec2 wanted(std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                            std::max(1, static_cast<int>(std::lround(cssHeight * ratio))));
    // Setting a canvas's size clears it even when the size is unchanged, so this happens only on a
    // real change.
    if (wanted != size_) {
        emscripten_set_canvas_element_size(kSelector, wanted.x, wanted.y);
        size_ = wanted;
    }
    // Taken from the rounded size: 411 CSS pixels at ratio 2.625 give 1079, hence a scale of about
    // 2.6253.
    scale_ = cssWidth > 0.0 && cssHeight > 0.0 ? glm::vec2(static_cast<float>(size_.x / cssWidth),
                                                           static_cast<float>(size_.y / cssHeight))
                                               : glm::vec2(1.0f);
    return size_;
}

}  // namespace web
