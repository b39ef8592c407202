#pragma once

#include "content/looks/ChapterLooks.h"
#include "content/meshes/MeshBuilder.h"

namespace aqueduct {

// The farmed lands' buildings and goods: the orchard's crates of apples and the high pastures'
// hut. Each adds its faces to a builder, standing on the ground at y = 0, in the land's colours
// and light.
class FarmPropMeshes {
  public:
    static void AddAppleCrates(content::meshes::MeshBuilder& builder, const ChapterLook& look);
    static void AddChalet(content::meshes::MeshBuilder& builder, const ChapterLook& look);
};

}  // namespace aqueduct
