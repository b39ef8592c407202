#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"

namespace engine {

enum class TextAnchor { Left, Center, Right };

// A 3D text label: a line of text drawn in the object's x-y plane, `characterSize` world
// units high.
class TextLabel final : public Renderer {
  public:
    std::string text;
    glm::vec4 color{1.0f};
    float characterSize = 0.5f;
    TextAnchor anchor = TextAnchor::Center;
    bool bold = false;
};

}  // namespace engine
