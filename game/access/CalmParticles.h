#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace aqueduct {

// A burst of particles (confetti, dust) and the systems below it, lively as authored or calmer
// where less motion is asked for: a third of the particles, at half the speed, spreading and
// falling half as much.
class CalmParticles {
  public:
    static constexpr float kShare = 1.0f / 3.0f;
    static constexpr float kPace = 0.5f;

    // Remembers the authored settings of the system and of every system below it.
    void Keep(engine::ParticleSystem& root);
    // Sets them as authored, or calmer when the application's display options ask for less
    // motion; call before each play.
    void Apply() const;

  private:
    struct Authored {
        engine::Ref<engine::ParticleSystem> system;
        int burst = 0;
        float rate = 0.0f, speed = 0.0f, spread = 0.0f;
        glm::vec3 gravity{0.0f};
    };
    std::vector<Authored> kept_;
};

}  // namespace aqueduct
