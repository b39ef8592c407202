#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace aqueduct {

// "Scenery/Sheep": a low-poly sheep. The root is tipped by -90 degrees about x so that the
// "Body" below it (SheepBehaviour, its animator, its collider watching the pasture's trigger and
// the walking motion) has its local z pointing up and turns about it. The animator has the
// states "stand" (grazing) and "walk", the triggers "move" and "stop" and the float
// "cycle_offset".
class SheepTemplate {
  public:
    static constexpr const char* kName = "Scenery/Sheep";
    static void Build(engine::GameObject& root);
    static std::shared_ptr<engine::AnimatorController> Controller();
};

}  // namespace aqueduct
