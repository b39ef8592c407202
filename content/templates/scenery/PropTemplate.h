#pragma once

#include "content/looks/ChapterLooks.h"
#include "content/templates/scenery/PropMeshes.h"
#include "engine/core/GameObject.h"

namespace aqueduct {

// A still piece of scenery: one mesh of its land, drawn with the scenery's props material.
class PropTemplate {
  public:
    static void Build(engine::GameObject& root, PropKind kind, const ChapterLook& look);
};

}  // namespace aqueduct
