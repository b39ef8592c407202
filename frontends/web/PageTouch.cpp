// The page's touches, handed to the engine's input finger by finger.
#include "frontends/web/PageTouch.h"

#include "engine/input/Input.h"
#include "frontends/web/PageCanvas.h"
#include "frontends/web/PageInput.h"

namespace web {

// Routes the four kinds of touch event on the canvas through OnTouch, which picks out the fingers
// that changed and passes each to Changed. There the browser's touch identifier is translated to
// the engine's pointer number through fingers_, which holds an entry from a finger's start until
// its end or cancellation. Positions use the same conversion as the mouse. Input and canvas are
// held by reference and must outlive this object.
PageTouch::PageTouch(engine::Input& input, const PageCanvas& canvas)
    : input_(input), canvas_(canvas) {
    emscripten_set_touchstart_callback(PageCanvas::kSelector, this, EM_TRUE, &PageTouch::OnTouch);
    emscripten_set_touchmove_callback(PageCanvas::kSelector, this, EM_TRUE, &PageTouch::OnTouch);
    emscripten_set_touchend_callback(PageCanvas::kSelector, this, EM_TRUE, &PageTouch::OnTouch);
    emscripten_set_touchcancel_callback(PageCanvas::kSelector, this, EM_TRUE, &PageTouch::OnTouch);
}

PageTouch::~PageTouch() {
    emscripten_set_touchstart_callback(PageCanvas::kSelector, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(PageCanvas::kSelector, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(PageCanvas::kSelector, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(PageCanvas::kSelector, nullptr, EM_TRUE, nullptr);
}

// Numbers are not reused while a finger is down: if fingers 1 and 2 are down and 1 lifts, the next
// to land is 3. Once all have lifted, counting starts at 1 again.
int PageTouch::FingerId(long identifier) {
    const auto found = fingers_.find(identifier);
    if (found != fingers_.end())
        return found->second;
    return fingers_[identifier] = nextFinger_++;
}

// Taking every touch event keeps the browser's default (scrolling, zooming, made-up mouse
// events) away from the canvas.
EM_BOOL PageTouch::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& page = *static_cast<PageTouch*>(self);
    // The event also lists fingers that stayed as they were; passing those on would repeat moves,
    // or end fingers still on the screen.
    for (int i = 0; i < event->numTouches; ++i)
        if (event->touches[i].isChanged)
            page.Changed(type, event->touches[i]);
    return EM_TRUE;
}

void PageTouch::Changed(int type, const EmscriptenTouchPoint& point) {
    const glm::vec2 at = PageInput::ToScreen(
        {static_cast<float>(point.targetX), static_cast<float>(point.targetY)}, canvas_);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        input_.PointerDown(FingerId(point.identifier), at);
        return;
    }
    // Only a start may add a finger. One whose start was not seen, such as a touch already down
    // when the call-backs were set, is ignored.
    const auto found = fingers_.find(point.identifier);
    if (found == fingers_.end())
        return;
    if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        input_.PointerMove(found->second, at);
        return;
    }
    // What is left here is an end or a cancellation, and both forget the finger. The erase comes
    // last because found supplies the pointer number until then.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND)
        input_.PointerUp(found->second, at);
    else
        input_.PointerCancel(found->second);
    fingers_.erase(found);
    if (fingers_.empty())
        nextFinger_ = 1;
}

}  // namespace web
