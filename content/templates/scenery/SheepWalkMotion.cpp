// SheepWalkMotion: the forward motion of the sheep's walking animation.

#include "content/templates/scenery/SheepWalkMotion.h"

#include "engine/core/FrameClock.h"
#include "engine/core/Transform.h"

namespace aqueduct {

void SheepWalkMotion::OnFrame() {
    const engine::Animator* sheep = animator.get();
    if (!sheep || sheep->currentState() != kWalkState)
        return;
    engine::Transform& placed = transform();
    glm::vec3 ahead = placed.TransformDirection({1.0f, 0.0f, 0.0f});
    ahead.y = 0.0f;
    if (glm::dot(ahead, ahead) <= 0.0f)
        return;
    placed.SetPosition(placed.position() +
                       glm::normalize(ahead) * speed * engine::Time::deltaTime());
}

}  // namespace aqueduct
