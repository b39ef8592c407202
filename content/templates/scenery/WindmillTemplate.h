#pragma once

#include "content/looks/ChapterLooks.h"
#include "engine/core/GameObject.h"

namespace aqueduct {

// "Scenery/Windmill": a stone windmill whose sails ("Blades") turn when the level is won. Its
// animation is on the root; the level scenery lists it among the animations it plays.
class WindmillTemplate {
  public:
    static constexpr const char* kName = "Scenery/Windmill";
    static constexpr float kTurnPeriod = 3.0f;
    static void Build(engine::GameObject& root) { Build(root, ChapterLooks::For(0)); }
    static void Build(engine::GameObject& root, const ChapterLook& look);
};

}  // namespace aqueduct
