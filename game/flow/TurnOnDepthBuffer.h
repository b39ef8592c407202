#pragma once

#include "engine/core/Component.h"

namespace aqueduct {

// Makes the camera on the same scene object render a depth texture for its shaders.
class TurnOnDepthBuffer : public engine::Component {
  public:
    void OnFirstFrame() override;
};

}  // namespace aqueduct
