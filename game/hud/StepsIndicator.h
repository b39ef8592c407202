#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/TextLabel.h"
#include "game/hud/Indicator.h"

namespace aqueduct {

// The turn counter of a turn-limited level: a 3D text with the turns left.
class StepsIndicator : public Indicator {
  public:
    engine::Ref<engine::TextLabel> counter;

    void StepTick(std::int32_t max, std::int32_t count);

    void OnFirstFrame() override;
    void OnDisable() override;

  private:
    engine::Ref<GameModeManager> subscribed_;
};

}  // namespace aqueduct
