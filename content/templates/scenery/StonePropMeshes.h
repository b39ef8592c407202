#pragma once

#include "content/looks/ChapterLooks.h"
#include "content/meshes/MeshBuilder.h"

namespace aqueduct {

// The stone scenery of the dry and the old lands: the canyon's banded mesa with a rock pillar,
// a run of aqueduct arches with water along their top, and a group of columns, one fallen. Each
// adds its faces to a builder, standing on the ground at y = 0, in the land's colours and light.
class StonePropMeshes {
  public:
    static void AddMesa(content::meshes::MeshBuilder& builder, const ChapterLook& look);
    static void AddArches(content::meshes::MeshBuilder& builder, const ChapterLook& look);
    static void AddColumns(content::meshes::MeshBuilder& builder, const ChapterLook& look);
};

}  // namespace aqueduct
