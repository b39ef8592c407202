#pragma once

#include <memory>

#include "content/looks/ChapterLooks.h"
#include "engine/render/Mesh.h"

namespace aqueduct {

// The kinds of tree the lands grow: the orchard's fruit trees among them, and the canyon's low,
// dry scrub.
enum class TreeKind { Round, Willow, Pine, Cypress, SnowFir, Fruit, Scrub };

// The trees' meshes, standing with y up: a trunk, and a crown of the kind in the land's foliage
// (the crown is drawn with the seasonal foliage material, so Christmas lays snow on it too).
class TreeMeshes {
  public:
    static constexpr std::size_t kKinds = 7;

    static std::shared_ptr<engine::Mesh> Trunk(const ChapterLook& look);
    static std::shared_ptr<engine::Mesh> Crown(TreeKind kind, const ChapterLook& look);
};

}  // namespace aqueduct
