// InputTranslator: turns SDL events into the engine's touches and keys.

#include "frontends/sdl/InputTranslator.h"

#include "engine/input/Input.h"

namespace desktop {

glm::vec2 InputTranslator::FromWindow(int x, int y, glm::ivec2 windowSize,
                                      glm::ivec2 drawableSize) {
    const glm::vec2 scale = windowSize.x > 0 && windowSize.y > 0
                                ? glm::vec2(drawableSize) / glm::vec2(windowSize)
                                : glm::vec2(1.0f);
    return {x * scale.x, drawableSize.y - y * scale.y};
}

glm::vec2 InputTranslator::FromFinger(float x, float y, glm::ivec2 drawableSize) {
    return {x * drawableSize.x, (1.0f - y) * drawableSize.y};
}

int InputTranslator::FingerId(SDL_FingerID finger) {
    auto found = fingers_.find(finger);
    if (found != fingers_.end())
        return found->second;
    return fingers_[finger] = nextFinger_++;
}

void InputTranslator::Handle(const SDL_Event& event, engine::Input& input, glm::ivec2 windowSize,
                             glm::ivec2 drawableSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                mouseDown_ = true;
                input.PointerDown(
                    0, FromWindow(event.button.x, event.button.y, windowSize, drawableSize));
            }
            break;
        case SDL_MOUSEMOTION:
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
            if (fingers_.count(event.tfinger.fingerId))
                input.PointerMove(FingerId(event.tfinger.fingerId),
                                  FromFinger(event.tfinger.x, event.tfinger.y, drawableSize));
            break;
        case SDL_FINGERUP:
            if (auto found = fingers_.find(event.tfinger.fingerId); found != fingers_.end()) {
                input.PointerUp(found->second,
                                FromFinger(event.tfinger.x, event.tfinger.y, drawableSize));
                fingers_.erase(found);
                if (fingers_.empty())
                    nextFinger_ = 1;
            }
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                input.KeyUp(engine::Key::Escape);
            break;
        default:
            break;
    }
}

}  // namespace desktop
