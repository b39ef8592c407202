#pragma once

#include <cstdint>
#include <memory>

#include "game/board/LevelAsset.h"

namespace aqueduct::levels {

// The board manager's shuffle worked out on the level data alone: every interior cell whose
// piece is not fixed is turned a random number of quarter turns, in LevelGrid order, with the
// generator and the draws of BoardManager::RandomizeCells after SeedRandom(seed). The generator
// tries many layouts this way and builds only the one it keeps on a real board.
class QuickShuffle {
  public:
    static std::shared_ptr<LevelAsset> Shuffled(const LevelAsset& level, std::uint32_t seed);
};

}  // namespace aqueduct::levels
