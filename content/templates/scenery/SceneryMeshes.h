#pragma once

#include <memory>

#include "content/looks/ChapterLooks.h"
#include "engine/render/Mesh.h"

namespace aqueduct {

// The low-poly meshes of the level sceneries, built from boxes and cylinders with vertex
// colours, under the light of the land they stand in. The windmill, the fir and the presents
// stand with y up. The sheep's parts are modelled with z up and the head towards +x, because a
// sheep turns about its local z axis; sheep look the same in every land.
class SceneryMeshes {
  public:
    // A slab of the land's ground whose top lies just below the board's ground tiles.
    static std::shared_ptr<engine::Mesh> Meadow(float halfWidth, float halfDepth,
                                                const ChapterLook& look);
    static std::shared_ptr<engine::Mesh> WindmillTower(const ChapterLook& look);
    static std::shared_ptr<engine::Mesh> WindmillBlades(const ChapterLook& look);
    static std::shared_ptr<engine::Mesh> SheepWool();
    static std::shared_ptr<engine::Mesh> SheepHead();
    static std::shared_ptr<engine::Mesh> SheepLegPair();
    static std::shared_ptr<engine::Mesh> FenceRail(float length, const ChapterLook& look);
    static std::shared_ptr<engine::Mesh> Fir();
    static std::shared_ptr<engine::Mesh> FirLights();
    static std::shared_ptr<engine::Mesh> Present(const engine::Color& paper,
                                                 const engine::Color& ribbon);
};

}  // namespace aqueduct
