#pragma once

#include <glm/glm.hpp>

#include "content/looks/ChapterLooks.h"
#include "engine/core/GameObject.h"

namespace aqueduct {

// A fenced pasture: a trigger volume over its ground (a sheep that leaves it turns back), a low
// fence far enough outside it that a sheep turning back never reaches it, and sheep grazing
// inside, each keeping within the fence and out of the others' way (SheepWalkMotion).
class PastureTemplate {
  public:
    struct Layout {
        glm::vec2 halfSize{0.65f, 0.45f};  // of the trigger volume
        int sheepCount = 3;
        int walkers = 2;  // how many of the sheep ever walk
    };
    static constexpr const char* kName = "Scenery/Pasture";
    // From the trigger's edge to the fence: a sheep is wholly out of the trigger, and so turned
    // back, with its origin about 0.3 beyond the edge and its head 0.35 further on.
    static constexpr float kFenceMargin = 0.75f;
    // How far a sheep reaches from its origin, head first.
    static constexpr float kSheepReach = 0.36f;

    static void Build(engine::GameObject& root, const Layout& layout) {
        Build(root, layout, ChapterLooks::For(0));
    }
    static void Build(engine::GameObject& root, const Layout& layout, const ChapterLook& look);

  private:
    static void AddSheep(engine::GameObject& root, const Layout& layout);
};

}  // namespace aqueduct
