#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace aqueduct {

// Lets the snow fall in the cold seasons.
class SnowController : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> snow;

    void OnFirstFrame() override;
};

}  // namespace aqueduct
