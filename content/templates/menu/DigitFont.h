#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "content/templates/menu/SpritePainter.h"

namespace aqueduct::menu {

// A tiny 5 x 7 dot font for the level numbers. Each lit dot is drawn as a round dot joined to its
// lit neighbours, which gives smooth strokes at any size.
class DigitFont {
  public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 7;

    // Draws the digits of `text` centred on `centre`, `height` pixels high; other characters
    // are skipped.
    static void Draw(SpritePainter& painter, std::string_view text, const glm::vec2& centre,
                     float height, const glm::vec4& colour);
    // Whether dot (column, row) of a digit is lit; row 0 is the top row.
    static bool Lit(char digit, int column, int row);
};

}  // namespace aqueduct::menu
