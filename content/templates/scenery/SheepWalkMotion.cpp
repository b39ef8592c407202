// SheepWalkMotion: the forward motion of the sheep's walking animation.

#include "content/templates/scenery/SheepWalkMotion.h"

#include <cmath>

#include "engine/core/FrameClock.h"

namespace aqueduct {

bool SheepWalkMotion::InsidePen(const glm::vec3& at) const {
    if (!pen)
        return true;
    const glm::vec3 local = pen->InverseTransformPoint(at);
    return std::abs(local.x) <= penHalfSize.x && std::abs(local.z) <= penHalfSize.y;
}

// A step that keeps or widens the distance to a sheep too close already is allowed, so that two
// sheep that stand close can walk apart.
bool SheepWalkMotion::CrowdsTheFlock(const glm::vec3& to) const {
    const glm::vec3 from = transform().position();
    for (const auto& other : flock) {
        if (!other || other.get() == &transform())
            continue;
        const glm::vec3 there = other->position();
        const auto flat = [](glm::vec3 d) { return glm::length(glm::vec2(d.x, d.z)); };
        const float after = flat(to - there);
        if (after < personalSpace && after < flat(from - there))
            return true;
    }
    return false;
}

bool SheepWalkMotion::MayStepTo(const glm::vec3& to) const {
    // A sheep set down outside its pen is not held where it stands.
    const bool inside = InsidePen(transform().position());
    return (!inside || InsidePen(to)) && !CrowdsTheFlock(to);
}

void SheepWalkMotion::OnFrame() {
    const engine::Animator* sheep = animator.get();
    if (!sheep || sheep->currentState() != kWalkState)
        return;
    engine::Transform& placed = transform();
    glm::vec3 ahead = placed.TransformDirection({1.0f, 0.0f, 0.0f});
    ahead.y = 0.0f;
    if (glm::dot(ahead, ahead) <= 0.0f)
        return;
    const glm::vec3 to =
        placed.position() + glm::normalize(ahead) * speed * engine::Time::deltaTime();
    if (MayStepTo(to))
        placed.SetPosition(to);
}

}  // namespace aqueduct
