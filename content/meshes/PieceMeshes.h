#pragma once

#include <memory>

#include "content/meshes/PieceLook.h"
#include "engine/render/Mesh.h"

namespace content::meshes {

// The channel meshes of the pieces, built once on first use and shared afterwards. Callers that
// want to change a mesh take their own copy (engine::Mesh::Clone) first.
class PieceMeshes {
  public:
    static std::shared_ptr<engine::Mesh> Channel(PieceLook look);
    // The watermill's wheel, a mesh of its own so that it can turn (see WatermillWheel).
    static std::shared_ptr<engine::Mesh> Wheel();

    // Builds a fresh, uncached channel mesh.
    static std::shared_ptr<engine::Mesh> BuildChannel(PieceLook look);
};

}  // namespace content::meshes
