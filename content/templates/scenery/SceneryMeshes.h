#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace aqueduct {

// The low-poly meshes of the level sceneries, built from boxes and cylinders with vertex
// colours. Trees, the windmill, the fir and the presents stand with y up. The sheep's parts are
// modelled with z up and the head towards +x, because a sheep turns about its local z axis.
class SceneryMeshes {
  public:
    // A grass slab whose top lies just below the board's ground tiles.
    static std::shared_ptr<engine::Mesh> Meadow(float halfWidth, float halfDepth);
    static std::shared_ptr<engine::Mesh> TreeTrunk();
    static std::shared_ptr<engine::Mesh> TreeCrown();
    static std::shared_ptr<engine::Mesh> WindmillTower();
    static std::shared_ptr<engine::Mesh> WindmillBlades();
    static std::shared_ptr<engine::Mesh> SheepWool();
    static std::shared_ptr<engine::Mesh> SheepHead();
    static std::shared_ptr<engine::Mesh> SheepLegPair();
    static std::shared_ptr<engine::Mesh> FenceRail(float length);
    static std::shared_ptr<engine::Mesh> Fir();
    static std::shared_ptr<engine::Mesh> FirLights();
    static std::shared_ptr<engine::Mesh> Present(const engine::Color& paper,
                                                 const engine::Color& ribbon);
};

}  // namespace aqueduct
