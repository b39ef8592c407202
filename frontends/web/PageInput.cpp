// Mouse and keyboard of the page, handed to the engine's input.
#include "frontends/web/PageInput.h"

#include <utility>

#include "engine/input/Input.h"
#include "frontends/web/PageCanvas.h"

namespace web {
namespace {
// Registers browser call-backs for the mouse on the canvas and for keys on the whole window, and
// turns them into calls on the engine's input. The object's address travels as the call-backs'
// user data, which is how the static handlers find their way back to it. Positions pass through
// ToScreen, which relies on the size and scale the canvas last computed in its Fit.
constexpr unsigned short kLeftButton = 0;
}

PageInput::PageInput(engine::Input& input, const PageCanvas& canvas)
    : input_(input), canvas_(canvas) {
    emscripten_set_mousedown_callback(PageCanvas::kSelector, this, EM_TRUE, &PageInput::OnMouse);
    emscripten_set_mousemove_callback(PageCanvas::kSelector, this, EM_TRUE, &PageInput::OnMouse);
    emscripten_set_mouseup_callback(PageCanvas::kSelector, this, EM_TRUE, &PageInput::OnMouse);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &PageInput::OnKey);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                    &PageInput::OnKeyDown);
}

PageInput::~PageInput() {
    emscripten_set_mousedown_callback(PageCanvas::kSelector, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(PageCanvas::kSelector, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(PageCanvas::kSelector, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
}

// A key that types one character (its name is that character) is typed text too, as the
// desktop's text input has it; keys held with Control or the command key are the browser's.
void PageInput::Type(const EmscriptenKeyboardEvent* event) {
    const std::string_view key = event->key;
    const bool oneCharacter =
        !key.empty() && key.size() <= 4 &&
        (key.size() == 1 ? key[0] >= ' ' : (static_cast<unsigned char>(key[0]) >= 0xC0));
    if (oneCharacter && !event->ctrlKey && !event->metaKey && !event->altKey)
        input_.TypeText(std::string(key));
}

// Scales to buffer pixels and flips the y axis. With a scale of 2 and a buffer 1200 high, the CSS
// point (10, 100) becomes (20, 1000).
glm::vec2 PageInput::ToScreen(glm::vec2 css, const PageCanvas& canvas) {
    return {css.x * canvas.scale().x,
            static_cast<float>(canvas.size().y) - css.y * canvas.scale().y};
}

// Undoes ToScreen step by step: (20, 1000) gives 20 / 2 = 10 and (1200 - 1000) / 2 = 100. The
// scale must not be zero.
glm::vec2 PageInput::ToPage(glm::vec2 screen, const PageCanvas& canvas) {
    return {screen.x / canvas.scale().x,
            (static_cast<float>(canvas.size().y) - screen.y) / canvas.scale().y};
}

EM_BOOL PageInput::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& page = *static_cast<PageInput*>(self);
    const glm::vec2 at = ToScreen(
        {static_cast<float>(event->targetX), static_cast<float>(event->targetY)}, page.canvas_);
    // Means something for presses and releases only: in a move event the browser reports button 0
    // even when none is down, so moves go by mouseDown_ instead.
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
    // A release counts only after a press that was seen here, so the engine gets no PointerUp
    // without its PointerDown.
    if (type == EMSCRIPTEN_EVENT_MOUSEUP && left && page.mouseDown_) {
        page.mouseDown_ = false;
        page.input_.PointerUp(0, at);
        return EM_TRUE;
    }
    return EM_FALSE;
}

// The game's keys by the page's names for them; F11 stays the browser's own.
std::optional<engine::Key> PageInput::KeyOf(std::string_view name) {
    static const std::pair<std::string_view, engine::Key> keys[] = {
        {"Escape", engine::Key::Escape},
        {"u", engine::Key::U},
        {"U", engine::Key::U},
        {"z", engine::Key::Z},
        {"Z", engine::Key::Z},
        {"r", engine::Key::R},
        {"R", engine::Key::R},
        {"h", engine::Key::H},
        {"H", engine::Key::H},
        {"n", engine::Key::N},
        {"N", engine::Key::N},
        {" ", engine::Key::Space},
        {"Enter", engine::Key::Enter},
        {"ArrowLeft", engine::Key::Left},
        {"ArrowRight", engine::Key::Right},
        {"ArrowUp", engine::Key::Up},
        {"ArrowDown", engine::Key::Down},
        {"Backspace", engine::Key::Backspace},
        {"PageUp", engine::Key::PageUp},
        {"PageDown", engine::Key::PageDown},
        {"[", engine::Key::PageUp},
        {"]", engine::Key::PageDown}};
    for (const auto& [page, key] : keys)
        if (page == name)
            return key;
    return std::nullopt;
}

// Only notes where an escape began; the browser keeps every key's press (its shortcuts too).
// One handler of the key going down (the page takes one a target): a typed character, and
// whether an Escape is the game's or the browser's leaving full screen.
EM_BOOL PageInput::OnKeyDown(int /*type*/, const EmscriptenKeyboardEvent* event, void* self) {
    static_cast<PageInput*>(self)->Type(event);
    if (std::string_view(event->key) != "Escape")
        return EM_FALSE;
    EmscriptenFullscreenChangeEvent status;
    const bool fullScreen =
        emscripten_get_fullscreen_status(&status) == EMSCRIPTEN_RESULT_SUCCESS &&
        status.isFullscreen;
    static_cast<PageInput*>(self)->escapeIsTheGames_ = !fullScreen;
    return EM_FALSE;
}

EM_BOOL PageInput::OnKey(int /*type*/, const EmscriptenKeyboardEvent* event, void* self) {
    auto& page = *static_cast<PageInput*>(self);
    const auto key = KeyOf(event->key);
    if (!key)
        return EM_FALSE;
    if (*key == engine::Key::Escape && !std::exchange(page.escapeIsTheGames_, false))
        return EM_FALSE;
    page.input_.KeyUp(*key, event->ctrlKey);
    return EM_TRUE;
}

}  // namespace web
