#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace demo {

// Raises the water of the demo board cell by cell along the channel, band by band: each
// cell's four surface vertices climb from the channel floor to the brim in turn.
class DemoWater final : public engine::Component {
  public:
    std::shared_ptr<engine::Mesh> mesh;
    float floorY = -0.2f;
    float brimY = 0.1f;
    float secondsPerCell = 0.45f;

    void OnFrame() override;

  private:
    float elapsed_ = 0.0f;
};

}  // namespace demo
