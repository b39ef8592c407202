#pragma once

#include "engine/core/GameObject.h"

namespace aqueduct {

// "Scenery/Windmill": a stone windmill whose sails ("Blades") turn when the level is won. Its
// animation is on the root; the level scenery lists it among the animations it plays.
class WindmillTemplate {
  public:
    static constexpr const char* kName = "Scenery/Windmill";
    static constexpr float kTurnPeriod = 3.0f;
    static void Build(engine::GameObject& root);
};

}  // namespace aqueduct
