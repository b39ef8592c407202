#pragma once

#include <memory>

#include "content/looks/ChapterLooks.h"
#include "engine/render/Mesh.h"

namespace aqueduct {

// The still pieces of scenery the lands have besides trees and windmills.
enum class PropKind {
    Rocks,
    StoneBlocks,
    Pond,
    Terrace,
    Vines,
    AppleCrates,
    Reeds,
    Stream,
    StoneBridge,
    Chalet,
    Lake,
    Mesa,
    Arches,
    Columns,
};

// Their meshes, each one mesh (one draw), standing with y up on the ground at y = 0, in the
// land's colours and light.
class PropMeshes {
  public:
    static constexpr std::size_t kKinds = 14;

    static std::shared_ptr<engine::Mesh> Of(PropKind kind, const ChapterLook& look);
};

}  // namespace aqueduct
