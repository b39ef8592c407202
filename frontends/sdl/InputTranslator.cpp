// InputTranslator: turns SDL events into the engine's touches and keys.

#include "frontends/sdl/InputTranslator.h"

#include "engine/input/Input.h"

namespace desktop {

// Feeds SDL events, one per call, to engine::Input. Handle switches on the event type, has
// FromWindow or FromFinger turn the position into drawable pixels counted upwards, and passes
// pointer calls on under a small touch number: 0 for the mouse, 1 and up for fingers. The pressed
// button and the finger numbers are remembered between events, so a move or release whose press
// was not seen here is dropped. Keys go through KeyOf when released, while a key press matters
// only for pasting.
glm::vec2 InputTranslator::FromWindow(int x, int y, glm::ivec2 windowSize,
                                      glm::ivec2 drawableSize) {
    // A window with no width or height would mean dividing by zero, so the scale falls back to 1.
    const glm::vec2 scale = windowSize.x > 0 && windowSize.y > 0
                                ? glm::vec2(drawableSize) / glm::vec2(windowSize)
                                : glm::vec2(1.0f);
    // With an 800x600 window on a 1600x1200 drawable the scale is 2, so (50, 100) becomes (100,
    // 1000).
    return {x * scale.x, drawableSize.y - y * scale.y};
}

// SDL gives finger positions as fractions of the window, so no window size is needed: (0.25, 0.25)
// on 1600x1200 gives (400, 900).
glm::vec2 InputTranslator::FromFinger(float x, float y, glm::ivec2 drawableSize) {
    return {x * drawableSize.x, (1.0f - y) * drawableSize.y};
}

// Several SDL keys may share one engine key; a key outside the table gives nullopt, which Handle
// drops.
std::optional<engine::Key> InputTranslator::KeyOf(SDL_Keycode code) {
    static const std::map<SDL_Keycode, engine::Key> keys{{SDLK_ESCAPE, engine::Key::Escape},
                                                         {SDLK_AC_BACK, engine::Key::Escape},
                                                         {SDLK_u, engine::Key::U},
                                                         {SDLK_z, engine::Key::Z},
                                                         {SDLK_r, engine::Key::R},
                                                         {SDLK_h, engine::Key::H},
                                                         {SDLK_n, engine::Key::N},
                                                         {SDLK_SPACE, engine::Key::Space},
                                                         {SDLK_RETURN, engine::Key::Enter},
                                                         {SDLK_KP_ENTER, engine::Key::Enter},
                                                         {SDLK_LEFT, engine::Key::Left},
                                                         {SDLK_RIGHT, engine::Key::Right},
                                                         {SDLK_UP, engine::Key::Up},
                                                         {SDLK_DOWN, engine::Key::Down},
                                                         {SDLK_F11, engine::Key::F11},
                                                         {SDLK_PAGEUP, engine::Key::PageUp},
                                                         {SDLK_PAGEDOWN, engine::Key::PageDown},
                                                         {SDLK_LEFTBRACKET, engine::Key::PageUp},
                                                         {SDLK_RIGHTBRACKET, engine::Key::PageDown},
                                                         {SDLK_BACKSPACE, engine::Key::Backspace}};
    const auto found = keys.find(code);
    return found != keys.end() ? std::optional<engine::Key>(found->second) : std::nullopt;
}

// Registers a finger it does not know, so callers that must not start a touch look in fingers_
// first.
int InputTranslator::FingerId(SDL_FingerID finger) {
    auto found = fingers_.find(finger);
    if (found != fingers_.end())
        return found->second;
    // Numbers are not reused while any finger is down: if 1 lifts while 2 stays, the next finger
    // becomes 3.
    return fingers_[finger] = nextFinger_++;
}

void InputTranslator::Handle(const SDL_Event& event, engine::Input& input, glm::ivec2 windowSize,
                             glm::ivec2 drawableSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes out of touches are skipped, or one finger would count
            // both as touch 0 and as itself.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                mouseDown_ = true;
                input.PointerDown(
                    0, FromWindow(event.button.x, event.button.y, windowSize, drawableSize));
            }
            break;
        case SDL_MOUSEMOTION:
            // Hovering without the button held is not a touch and sends nothing.
            if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID)
                input.PointerMove(
                    0, FromWindow(event.motion.x, event.motion.y, windowSize, drawableSize));
            break;
        case SDL_MOUSEBUTTONUP:
            if (mouseDown_ && event.button.button == SDL_BUTTON_LEFT &&
                event.button.which != SDL_TOUCH_MOUSEID) {
                mouseDown_ = false;
                input.PointerUp(
                    0, FromWindow(event.button.x, event.button.y, windowSize, drawableSize));
            }
            break;
        case SDL_FINGERDOWN:
            input.PointerDown(FingerId(event.tfinger.fingerId),
                              FromFinger(event.tfinger.x, event.tfinger.y, drawableSize));
            break;
        case SDL_FINGERMOTION:
            // Checked before FingerId, which would otherwise give an unknown finger a number
            // without a PointerDown.
            if (fingers_.count(event.tfinger.fingerId))
                input.PointerMove(FingerId(event.tfinger.fingerId),
                                  FromFinger(event.tfinger.x, event.tfinger.y, drawableSize));
            break;
        case SDL_FINGERUP:
            if (auto found = fingers_.find(event.tfinger.fingerId); found != fingers_.end()) {
                input.PointerUp(found->second,
                                FromFinger(event.tfinger.x, event.tfinger.y, drawableSize));
                // Erased only after PointerUp, which still reads the number through this iterator.
                fingers_.erase(found);
                if (fingers_.empty())
                    nextFinger_ = 1;
            }
            break;
        // Acting on release means a held key's repeats count once; Control is read as it stands at
        // that moment, so letting go of it first gives the plain key.
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.sym))
                input.KeyUp(*key, (event.key.keysym.mod & KMOD_CTRL) != 0);
            break;
        case SDL_TEXTINPUT:
            input.TypeText(event.text.text);
            break;
        case SDL_KEYDOWN:
            // Control+V types what the clipboard holds.
            if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) != 0 &&
                SDL_HasClipboardText()) {
                // SDL hands over a copy that the caller owns and must release with SDL_free.
                char* text = SDL_GetClipboardText();
                input.TypeText(text ? text : "");
                SDL_free(text);
            }
            break;
        default:
            break;
    }
}

}  // namespace desktop
