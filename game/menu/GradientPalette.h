#pragma once

#include <glm/glm.hpp>

namespace aqueduct {

// The three colours of the menu backdrop's vertical gradient for one chapter.
struct GradientPalette {
    glm::vec4 colorTop{1.0f};
    glm::vec4 colorMid{1.0f};
    glm::vec4 colorBot{1.0f};
};

}  // namespace aqueduct
