#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/board/BoardBatching.h"

namespace aqueduct {

// The board holder: the parent of every cell, and the mesh holder and renderer that show the
// merged board mesh (switched on by the batcher once it has merged the pieces).
class BoardTemplate {
  public:
    static void Build(engine::GameObject& root);
    // The ground tiles of every land, for the batcher to lay under the cells: the light square
    // in the land's own tile colours, the dark one a shade deeper.
    static const std::vector<BoardBatching::GroundTiles>& GroundTiles();

    static constexpr float kDarkSquareShade = 0.93f;
};

}  // namespace aqueduct
