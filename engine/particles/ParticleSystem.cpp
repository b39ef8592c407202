// ParticleSystem: a simulated particle system.

#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"

namespace engine {

// Emits, moves and expires particles, one Simulate step a frame. Play, Stop and Clear act on this
// system alone or on those found in the object's hierarchy. Play seeds the generator and emits the
// burst, while Simulate turns the rate into whole particles through pending_. Random numbers are
// drawn from rng_ in a fixed order, which keeps a seeded run repeatable.
template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>())
        f(*ps);
}

void ParticleSystem::OnCreate() {
    if (playOnCreate)
        Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        // Seeding happens on the first Play only: a restart continues the random sequence, and a
        // seed changed later has no effect.
        if (!ps.seeded_) {
            ps.rng_.seed(ps.seed);
            ps.seeded_ = true;
        }
        // Calling Play on a system already playing does not repeat the burst.
        if (!ps.playing_)
            ps.Emit(ps.burst);
        ps.playing_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& ps) {
        ps.playing_ = false;
        // The unspent fraction is dropped so a restart begins from zero. Particles left alive
        // still age in Simulate.
        ps.pending_ = 0.0f;
        if (clear)
            ps.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

// The top 24 bits of the generator's word as a float in -0.5 .. 0.5. The standard distribution
// takes two long double logarithms a number, which made emitting the costliest part of a frame.
float ParticleSystem::Centred() {
    // 24 bits fit a float exactly, so the largest word gives 16777215/16777216 - 0.5, just under
    // 0.5.
    return static_cast<float>(rng_() >> 8) * (1.0f / 16777216.0f) - 0.5f;
}

// In order x, y, z (the arguments of one call are taken in no set order).
glm::vec3 ParticleSystem::CentredInBox() {
    const float x = Centred();
    const float y = Centred();
    return {x, y, Centred()};
}

void ParticleSystem::Emit(int count) {
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    // Particles beyond maxParticles are dropped, not held for a later step.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        glm::vec3 local = emitBox * CentredInBox();
        // Doubling the -0.5 .. 0.5 range makes the offset up to spread either way on each axis.
        // The sum is not normalised, so it varies the speed too.
        glm::vec3 dir = direction + spread * CentredInBox() * 2.0f;
        p.position = worldSpace ? glm::vec3(toWorld * glm::vec4(local, 1.0f)) : local;
        // With w = 0 the direction is turned and scaled but not translated, unlike the position
        // above.
        p.velocity = (worldSpace ? glm::vec3(toWorld * glm::vec4(dir, 0.0f)) : dir) * startSpeed;
        p.lifetime = std::max(0.001f, startLifetime * lifetimeMultiplier);
        p.size = startSize;
        if (startColorChoices.empty()) {
            p.color = startColor;
        } else {
            std::uniform_int_distribution<std::size_t> pick(0, startColorChoices.size() - 1);
            p.color = startColorChoices[pick(rng_)];
        }
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing the dead before emitting makes room under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (playing_ && emissionEnabled) {
        pending_ += rateOverTime * rateMultiplier * dt;
        // At 10 a second and dt = 0.25, pending_ reaches 2.5: two are emitted and 0.5 carries
        // over, so the next step emits three.
        const int whole = static_cast<int>(pending_);
        pending_ -= static_cast<float>(whole);
        Emit(whole);
    }
}

void ParticleSystem::OnFrame() {
    Simulate(Time::deltaTime());
}

}  // namespace engine
