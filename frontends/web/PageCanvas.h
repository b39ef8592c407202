#pragma once

#include <emscripten/html5_webgl.h>
#include <glm/glm.hpp>

namespace web {

// The page's canvas ("#canvas") with a WebGL2 context made current on it. Its drawing buffer
// follows the size the page lays the canvas out at, times the device pixel ratio, so a phone's
// dense screen is drawn at its own resolution.
class PageCanvas {
  public:
    static constexpr const char* kSelector = "#canvas";

    // False when the browser gives no WebGL2 context.
    bool Open();
    ~PageCanvas();
    // The browser gave the context back after it had lost it: the extensions the page uses are
    // switched on again (a new context has none).
    void Restored();
    // Whether the browser has taken the context away (its lost event may still be on its way).
    bool Lost() const;

    // Matches the drawing buffer to the canvas's laid-out size; returns the buffer's size.
    glm::ivec2 Fit();
    glm::ivec2 size() const { return size_; }
    // Drawing-buffer pixels per CSS pixel.
    glm::vec2 scale() const { return scale_; }

  private:
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    glm::ivec2 size_{0};
    glm::vec2 scale_{1.0f};
};

}  // namespace web
