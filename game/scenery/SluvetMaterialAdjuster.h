#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace aqueduct {

// Tints the foot of one decorative channel: its own copy of the material gets the bottom colour
// and bleed when they are set.
class SluvetMaterialAdjuster : public engine::Component {
  public:
    glm::vec4 bottomBleedColor{0.0f};
    glm::vec3 bottomBleed{0.0f};

    void OnFirstFrame() override;
};

}  // namespace aqueduct
