#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace aqueduct {

// The forward motion of the sheep's walking animation: while its animator is in the "walk"
// state the sheep moves ahead (its local +x) at a steady pace. It never takes a step that would
// carry it through its pen's fence or into another sheep of its flock: it walks on the spot
// instead, until its behaviour turns it away (the pen's trigger turns a sheep that leaves it
// back well before the fence, so the fence is only the last stop).
class SheepWalkMotion : public engine::Component {
  public:
    static constexpr const char* kWalkState = "walk";

    engine::Ref<engine::Animator> animator;
    float speed = 0.22f;  // units per second
    // The pen: the sheep's origin stays within `penHalfSize` of the pen's origin along the
    // pen's own x and z. No pen: no such bound.
    engine::Ref<engine::Transform> pen;
    glm::vec2 penHalfSize{0.0f};
    // The other sheep, each kept at least `personalSpace` away, origin to origin.
    std::vector<engine::Ref<engine::Transform>> flock;
    float personalSpace = 0.62f;

    // Whether a step from where the sheep stands to `to` (world) may be taken.
    bool MayStepTo(const glm::vec3& to) const;

    void OnFrame() override;

  private:
    bool InsidePen(const glm::vec3& at) const;
    bool CrowdsTheFlock(const glm::vec3& to) const;
};

}  // namespace aqueduct
