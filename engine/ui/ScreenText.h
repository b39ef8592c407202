#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// A text on the screen layer, `fontSize` reference pixels high at the authored text size, in
// its rectangle. A text wider than its rectangle is drawn on as many lines as it needs, broken
// between words (and between the characters of Chinese and Japanese).
class ScreenText final : public Component {
  public:
    std::string text;
    glm::vec4 color{1.0f};
    float fontSize = 32.0f;
    TextAlign align = TextAlign::Center;
    bool bold = false;

    // The size the text is drawn at on the screen now, in pixels: the scale its element is
    // placed at (the screen's, less where a card was shrunk to keep inside) and the player's
    // text size applied.
    int PixelSize() const;
    bool WantsFrames() const override { return false; }
};

}  // namespace engine
