#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/hud/Indicator.h"

namespace aqueduct {

// The water gauge of a water-limited level: a bar that shrinks along its depth as the water
// is spent.
class WaterIndicator : public Indicator {
  public:
    engine::Ref<engine::Transform> waterIndicator;
    // The bar's full-length scale, found on the first frame.
    glm::vec3 scale{1.0f};
    std::int32_t prevTick = 0;

    void WaterTick(std::int32_t max, std::int32_t count);

    void OnFirstFrame() override;
    void OnDisable() override;

  private:
    engine::Ref<GameModeManager> subscribed_;
};

}  // namespace aqueduct
