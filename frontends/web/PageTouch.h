#pragma once

#include <emscripten/html5.h>

#include <unordered_map>

namespace engine {
class Input;
}

namespace web {

class PageCanvas;

// The page's touches as the window maps a touch screen's: each finger is a pointer of its own,
// numbered from 1 in the order the fingers came down (0 is the mouse), at the canvas point
// under it in drawing-buffer pixels from the bottom left. A finger the browser takes away (a
// system gesture) is cancelled, never a tap. The browser's own handling of touches over the
// canvas is switched off: no scrolling, no zooming, no long-press menu, and no mouse events made
// up after a tap (nor the wait for a second tap that they bring).
class PageTouch {
  public:
    PageTouch(engine::Input& input, const PageCanvas& canvas);
    ~PageTouch();
    PageTouch(const PageTouch&) = delete;
    PageTouch& operator=(const PageTouch&) = delete;

  private:
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    void Changed(int type, const EmscriptenTouchPoint& point);
    int FingerId(long identifier);

    engine::Input& input_;
    const PageCanvas& canvas_;
    std::unordered_map<long, int> fingers_;
    int nextFinger_ = 1;
};

}  // namespace web
