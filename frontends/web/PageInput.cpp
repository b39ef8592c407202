// Mouse and keyboard of the page, handed to the engine's input.
#include "frontends/web/PageInput.h"

#include <cstring>

#include "engine/input/Input.h"
#include "frontends/web/PageCanvas.h"

namespace web {
namespace {
constexpr unsigned short kLeftButton = 0;
}

PageInput::PageInput(engine::Input& input, const PageCanvas& canvas)
    : input_(input), canvas_(canvas) {
    emscripten_set_mousedown_callback(PageCanvas::kSelector, this, EM_TRUE, &PageInput::OnMouse);
    emscripten_set_mousemove_callback(PageCanvas::kSelector, this, EM_TRUE, &PageInput::OnMouse);
    emscripten_set_mouseup_callback(PageCanvas::kSelector, this, EM_TRUE, &PageInput::OnMouse);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &PageInput::OnKey);
}

PageInput::~PageInput() {
    emscripten_set_mousedown_callback(PageCanvas::kSelector, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(PageCanvas::kSelector, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(PageCanvas::kSelector, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
}

glm::vec2 PageInput::ToScreen(glm::vec2 css, const PageCanvas& canvas) {
    return {css.x * canvas.scale().x,
            static_cast<float>(canvas.size().y) - css.y * canvas.scale().y};
}

glm::vec2 PageInput::ToPage(glm::vec2 screen, const PageCanvas& canvas) {
    return {screen.x / canvas.scale().x,
            (static_cast<float>(canvas.size().y) - screen.y) / canvas.scale().y};
}

EM_BOOL PageInput::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& page = *static_cast<PageInput*>(self);
    const glm::vec2 at = ToScreen(
        {static_cast<float>(event->targetX), static_cast<float>(event->targetY)}, page.canvas_);
    const bool left = event->button == kLeftButton;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && left) {
        page.mouseDown_ = true;
        page.input_.PointerDown(0, at);
        return EM_TRUE;
    }
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && page.mouseDown_) {
        page.input_.PointerMove(0, at);
        return EM_TRUE;
    }
    if (type == EMSCRIPTEN_EVENT_MOUSEUP && left && page.mouseDown_) {
        page.mouseDown_ = false;
        page.input_.PointerUp(0, at);
        return EM_TRUE;
    }
    return EM_FALSE;
}

EM_BOOL PageInput::OnKey(int /*type*/, const EmscriptenKeyboardEvent* event, void* self) {
    if (std::strcmp(event->key, "Escape") != 0)
        return EM_FALSE;
    static_cast<PageInput*>(self)->input_.KeyUp(engine::Key::Escape);
    return EM_TRUE;
}

}  // namespace web
