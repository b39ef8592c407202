#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

// A coloured rectangle (or sprite) on the screen layer. The component's enabled flag shows it.
class Image final : public Component {
  public:
    std::shared_ptr<Sprite> sprite;
    glm::vec4 color{1.0f};
    bool touchTarget = true;    // takes touches (and so hides the world below it)
    float cornerRadius = 0.0f;  // reference pixels
    bool WantsFrames() const override { return false; }
};

}  // namespace engine
