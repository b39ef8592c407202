#pragma once

#include "engine/core/GameObject.h"

namespace aqueduct {

// The board holder: the parent of every cell, and the mesh holder and renderer that show the
// merged board mesh (switched on by the batcher once it has merged the pieces).
class BoardTemplate {
  public:
    static void Build(engine::GameObject& root);
};

}  // namespace aqueduct
