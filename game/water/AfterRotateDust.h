#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "game/access/CalmParticles.h"

namespace aqueduct {

// A puff of dust under a piece that has just finished turning; calmer where less motion is
// asked for.
class AfterRotateDust : public engine::Component {
  public:
    // The two whites the dust takes in winter, chosen at random per particle.
    static constexpr glm::vec4 kSnowWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kFrostWhite{1.0f, 1.0f, 1.0f, 0.8f};

    engine::Ref<engine::ParticleSystem> ps;

    void OnCreate() override;
    // Moves the dust under the piece (keeping its own height) and plays it. Takes the piece's
    // Shape (any component of the piece's object will do).
    void OnRotateFinish(engine::Component* shape);
    // The same for a piece standing at the given world position.
    void PuffAt(const glm::vec3& piecePosition);
    bool WantsFrames() const override { return false; }

  private:
    CalmParticles calm_;
};

}  // namespace aqueduct
