#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A simulated particle system. Emission runs while the system plays and emission is on; each
// particle lives out its lifetime, so the live count falls after a stop. The simulation is
// deterministic (seeded) and runs the same in headless runs as in a window.
class ParticleSystem final : public Component {
  public:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        glm::vec4 color{1.0f};
    };

    // Authored settings.
    float rateOverTime = 10.0f;  // particles per second at multiplier 1
    float startLifetime = 1.0f;  // seconds at multiplier 1
    float startSpeed = 1.0f;
    float startSize = 0.5f;
    glm::vec4 startColor{1.0f};
    std::vector<glm::vec4> startColorChoices;  // when set, each particle takes one at random
    glm::vec3 emitBox{0.0f};                   // emission volume (local, full extents)
    glm::vec3 direction{0.0f, 1.0f, 0.0f};     // local direction of the start velocity
    float spread = 0.2f;                       // random added to the direction
    glm::vec3 gravity{0.0f};
    float endSizeFactor = 1.0f;  // size at the end of a life, relative to the start
    int burst = 0;               // particles emitted at once when playing begins
    int maxParticles = 2000;
    bool playOnCreate = false;
    bool worldSpace = true;
    std::uint32_t seed = 1;

    // Multipliers and switches the game changes at run time.
    bool emissionEnabled = true;
    float rateMultiplier = 1.0f;
    float lifetimeMultiplier = 1.0f;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    void Simulate(float dt);

    void OnCreate() override;
    void OnFrame() override;

  private:
    float Centred();
    glm::vec3 CentredInBox();
    void Emit(int count);
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);

    std::vector<Particle> particles_;
    std::mt19937 rng_{1};
    float pending_ = 0.0f;
    bool playing_ = false;
    bool seeded_ = false;
};

}  // namespace engine
