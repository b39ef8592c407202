#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace aqueduct {

// Gives a water mesh its own material with the authored transparency band.
class WaterMaterialAdjuster : public engine::Component {
  public:
    glm::vec3 transparency{0.0f};

    void OnFirstFrame() override;
};

}  // namespace aqueduct
