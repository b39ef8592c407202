#pragma once

#include "engine/core/GameObject.h"

namespace aqueduct {

// "Scenery/Tree": a round-crowned tree that sways in the wind once the level is won (its
// animation, on an AnimatedEnvironment, goes back to the first frame on a restart).
class TreeTemplate {
  public:
    static constexpr const char* kName = "Scenery/Tree";
    static constexpr float kSwayPeriod = 2.4f;
    static void Build(engine::GameObject& root);
};

}  // namespace aqueduct
