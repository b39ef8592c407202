#pragma once

#include "content/looks/ChapterLooks.h"
#include "content/templates/scenery/TreeMeshes.h"
#include "engine/core/GameObject.h"

namespace aqueduct {

// "Scenery/Tree": a tree that sways in the wind once the level is won (its animation, on an
// AnimatedEnvironment, goes back to the first frame on a restart). The named template is the
// first land's round tree; the level sceneries plant their own land's kinds.
class TreeTemplate {
  public:
    static constexpr const char* kName = "Scenery/Tree";
    static constexpr float kSwayPeriod = 2.4f;
    static void Build(engine::GameObject& root) {
        Build(root, TreeKind::Round, ChapterLooks::For(0));
    }
    static void Build(engine::GameObject& root, TreeKind kind, const ChapterLook& look);
};

}  // namespace aqueduct
