#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/board/LevelAsset.h"

namespace aqueduct {

// The room a level's board takes up in the world, worked out from the level's data alone, so it
// is known before the board is built (the board holder stands at the origin, unturned): the
// interior cells, and the ring's source and exit pieces, whose outer ends are where their
// channels meet the scenery's.
class BoardBounds {
  public:
    struct Box {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
        void Include(const Box& other);
        glm::vec3 Corner(int i) const;  // i in 0 .. 7
    };

    // The ground tiles' sides reach this far below the ground.
    static constexpr float kGroundDepth = 0.12f;
    // Every piece and fitting stays below this height (the watermill's wheel comes nearest).
    static constexpr float kPieceTop = 0.72f;

    // Where a grid entry's cell stands: its position less the board manager's alignment.
    static glm::vec3 CellCentre(const LevelGridEntry& entry, const LevelAsset& level);
    static Box Cell(const LevelGridEntry& entry, const LevelAsset& level);
    // The interior cells; a level without any gives the box of its ring pieces.
    static Box Interior(const LevelAsset& level);
    // One box for each source and exit cell of the ring.
    static std::vector<Box> RingPieces(const LevelAsset& level);
    // Everything: the interior and the ring pieces.
    static Box Whole(const LevelAsset& level);
};

}  // namespace aqueduct
