#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace content::meshes {

// The colours of one land's ground tiles.
struct GroundTileLook {
    engine::Color top;
    engine::Color edge;
    engine::Color side;
};

// The ground tile a cell of the board stands on: a square slab whose top lies at y = 0, centred
// on the origin, a little smaller than the cell so that a seam of the land below shows between
// neighbours, with a bevelled rim and short sides. A board of tiles thus reads as a grid of
// raised squares, and two neighbouring pieces as two cells.
class GroundTileMesh {
  public:
    static constexpr float kHalfSize = 0.47f;
    static constexpr float kBevel = 0.05f;
    static constexpr float kBevelDrop = 0.025f;
    static constexpr float kSideDepth = 0.12f;

    static std::shared_ptr<engine::Mesh> Build(const GroundTileLook& look);
};

}  // namespace content::meshes
