#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace aqueduct {

// A puff of dust under a piece that has just finished turning.
class AfterRotateDust : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> ps;

    void OnCreate() override;
    // Moves the dust under the piece (keeping its own height) and plays it. Takes the piece's
    // Shape (any component of the piece's object will do).
    void OnRotateFinish(engine::Component* shape);
    // The same for a piece standing at the given world position.
    void PuffAt(const glm::vec3& piecePosition);
    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
