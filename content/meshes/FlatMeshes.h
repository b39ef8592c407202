#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace content::meshes {

// Small flat meshes for sprites, billboards and shadows.
class FlatMeshes {
  public:
    // A 1 x 1 quad centred on the origin in the x-y plane, facing +z, white, uv 0..1 with
    // (0, 0) at the lower left.
    static std::shared_ptr<engine::Mesh> UnitQuad();
    // A soft dark patch 1 x 1 on the ground (x-z plane, facing up, just above y = 0): opaque
    // in the middle, fading to alpha 0 at its border. A piece's ground shadow.
    static std::shared_ptr<engine::Mesh> GroundShadow();

    static std::shared_ptr<engine::Mesh> BuildUnitQuad();
    static std::shared_ptr<engine::Mesh> BuildGroundShadow();

    static constexpr float kShadowHeight = 0.003f;
    static constexpr float kShadowAlpha = 0.45f;
};

}  // namespace content::meshes
