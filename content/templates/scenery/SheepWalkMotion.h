#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace aqueduct {

// The forward motion of the sheep's walking animation: while its animator is in the "walk"
// state the sheep moves ahead (its local +x) at a steady pace.
class SheepWalkMotion : public engine::Component {
  public:
    static constexpr const char* kWalkState = "walk";

    engine::Ref<engine::Animator> animator;
    float speed = 0.22f;  // units per second

    void OnFrame() override;
};

}  // namespace aqueduct
