#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/input/Input.h"

namespace desktop {

// Turns SDL events into the engine's touches and keys: the left mouse button is touch 0, each
// finger of a touch screen a touch of its own (so two fingers pinch), and Escape (or the
// Android-style back key) the back key; the game's other keys by their names, Control held or
// not. SDL counts y downwards from the top; the engine counts
// pixels upwards from the bottom of the drawable area.
class InputTranslator {
  public:
    // `windowSize` and `drawableSize` differ on high-density screens.
    void Handle(const SDL_Event& event, engine::Input& input, glm::ivec2 windowSize,
                glm::ivec2 drawableSize);

    // The engine's key for an SDL key, if the game answers to it.
    static std::optional<engine::Key> KeyOf(SDL_Keycode code);

  private:
    static glm::vec2 FromWindow(int x, int y, glm::ivec2 windowSize, glm::ivec2 drawableSize);
    static glm::vec2 FromFinger(float x, float y, glm::ivec2 drawableSize);
    int FingerId(SDL_FingerID finger);

    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
};

}  // namespace desktop
