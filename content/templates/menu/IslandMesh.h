#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace aqueduct::menu {

// The floating island of one chapter: a grassy top slab with a rounded, slightly irregular
// outline, and a rock that tapers below it. The top surface lies at y = 0.
class IslandMesh {
  public:
    struct Look {
        glm::vec4 grass{0.45f, 0.72f, 0.35f, 1.0f};
        glm::vec4 earth{0.55f, 0.42f, 0.3f, 1.0f};
        glm::vec4 rock{0.5f, 0.45f, 0.42f, 1.0f};
    };
    static constexpr float kSlabThickness = 0.4f;

    // Half extents of the outline along x and z; `seed` varies the outline from island to island.
    static std::shared_ptr<engine::Mesh> Top(glm::vec2 halfSize, int seed, const Look& look);
    static std::shared_ptr<engine::Mesh> Bottom(glm::vec2 halfSize, int seed, const Look& look);

    // The outline point at angle index k of kOutline around the island.
    static glm::vec3 Rim(glm::vec2 halfSize, int seed, int k, float scale, float y);
    static constexpr int kOutline = 40;
};

}  // namespace aqueduct::menu
