#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite in the object's x-y plane (a flat sprite lying on the ground is turned by its
// transform), tinted by `color`.
class SpriteRenderer final : public Renderer {
  public:
    std::shared_ptr<Sprite> sprite;
    glm::vec4 color{1.0f};
};

}  // namespace engine
