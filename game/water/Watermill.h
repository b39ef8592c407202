#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace aqueduct {

// Turns the watermill's wheel steadily about its own axes.
class Watermill : public engine::Component {
  public:
    // Degrees per second about the object's own x, y and z axes.
    glm::vec3 rotationSpeed{0.0f, 1.0f, 0.0f};

    void OnFrame() override;
};

}  // namespace aqueduct
