#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace content::meshes {

enum class GroundKind { Grass, Paving };

// The ground of one cell: a 1 x 1 tile whose top lies at y = 0, centred on the origin, with
// short earth sides so that a board of tiles reads as a raised field.
class GroundTileMesh {
  public:
    static std::shared_ptr<engine::Mesh> Build(GroundKind kind);
    static std::shared_ptr<engine::Mesh> BuildFresh(GroundKind kind);

    static constexpr float kSideDepth = 0.12f;
};

}  // namespace content::meshes
