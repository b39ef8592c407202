#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace aqueduct {

// A fenced pasture: a trigger volume over its ground (a sheep that leaves it turns back) with a
// low fence just outside, and sheep grazing inside.
class PastureTemplate {
  public:
    struct Layout {
        glm::vec2 halfSize{1.2f, 0.9f};
        int sheepCount = 3;
        int walkers = 2;  // how many of the sheep ever walk
    };
    static constexpr const char* kName = "Scenery/Pasture";
    static void Build(engine::GameObject& root, const Layout& layout);
};

}  // namespace aqueduct
