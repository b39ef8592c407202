#pragma once

#include <emscripten/html5.h>
#include <glm/glm.hpp>

#include <optional>
#include <string_view>

#include "engine/input/Input.h"

namespace web {

class PageCanvas;

// The page's mouse and keyboard as the window maps them: the left button is finger 0 (pressed,
// dragged, released) at the canvas point under it, in drawing-buffer pixels with the origin at
// the bottom left; the escape key is the back key, and the game's other keys by their names
// (Control held or not). An escape pressed while the page is in full screen is the browser's
// (it leaves full screen), and so is one whose press the page never saw: neither is the back key.
class PageInput {
  public:
    PageInput(engine::Input& input, const PageCanvas& canvas);
    ~PageInput();
    PageInput(const PageInput&) = delete;
    PageInput& operator=(const PageInput&) = delete;

    // A point of the canvas in CSS pixels (origin top left) as the engine counts screen points.
    static glm::vec2 ToScreen(glm::vec2 css, const PageCanvas& canvas);
    // The other way round, for the page's test hook.
    static glm::vec2 ToPage(glm::vec2 screen, const PageCanvas& canvas);

    static std::optional<engine::Key> KeyOf(std::string_view name);

  private:
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL OnKeyDown(int type, const EmscriptenKeyboardEvent* event, void* self);
    void Type(const EmscriptenKeyboardEvent* event);

    engine::Input& input_;
    const PageCanvas& canvas_;
    bool mouseDown_ = false;
    bool escapeIsTheGames_ = false;  // the escape key held down was pressed outside full screen
};

}  // namespace web
