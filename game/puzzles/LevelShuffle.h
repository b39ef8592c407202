#pragma once

#include "game/board/LevelAsset.h"
#include "game/puzzles/PuzzleRandom.h"

namespace aqueduct {

// Turns every piece the player may turn by a random number of quarter turns, in the level's
// data: what the board manager's RandomizeCells does to a built board, without building one.
// Sources, exits, fixed pieces and empty cells keep their angle.
class LevelShuffle {
  public:
    static void Shuffle(LevelAsset& level, PuzzleRandom& random);
};

}  // namespace aqueduct
