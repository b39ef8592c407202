#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// A text on the screen layer, `fontSize` reference pixels high, in its rectangle.
class ScreenText final : public Component {
  public:
    std::string text;
    glm::vec4 color{1.0f};
    float fontSize = 32.0f;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool WantsFrames() const override { return false; }
};

}  // namespace engine
