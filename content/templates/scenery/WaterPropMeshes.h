#pragma once

#include "content/looks/ChapterLooks.h"
#include "content/meshes/MeshBuilder.h"

namespace aqueduct {

// The scenery by the water: a winding stream with its banks and stones, reeds, a lake with a
// sandy rim and a jetty, and a stone bridge over a stream. Each adds its faces to a builder,
// standing on the ground at y = 0, in the land's colours and light.
class WaterPropMeshes {
  public:
    static void AddStream(content::meshes::MeshBuilder& builder, const ChapterLook& look);
    static void AddReeds(content::meshes::MeshBuilder& builder, const ChapterLook& look,
                         glm::vec3 at = glm::vec3(0.0f));
    static void AddLake(content::meshes::MeshBuilder& builder, const ChapterLook& look);
    static void AddStoneBridge(content::meshes::MeshBuilder& builder, const ChapterLook& look);
    // A half ring of stones in the x-y plane about `centre`, between radii r0 and r1, `depth`
    // deep along z either side: the arches of bridges and aqueducts.
    static void AddArch(content::meshes::MeshBuilder& builder, glm::vec3 centre, float r0, float r1,
                        float depth, const engine::Color& stone);
};

}  // namespace aqueduct
