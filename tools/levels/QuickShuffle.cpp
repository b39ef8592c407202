// The board manager's shuffle on level data, without building the board.
#include "tools/levels/QuickShuffle.h"

#include <cmath>
#include <random>

#include "game/board/BoardManager.h"

namespace aqueduct::levels {

// Works on a copy, so the level passed in keeps its angles.
std::shared_ptr<LevelAsset> QuickShuffle::Shuffled(const LevelAsset& level, std::uint32_t seed) {
    auto shuffled = std::make_shared<LevelAsset>(level);
    std::mt19937 random(seed);
    for (LevelGridEntry& entry : shuffled->LevelGrid) {
        // A skipped cell draws no number, so the set of skipped cells shifts the draws of those
        // after it.
        if (BoardManager::IsBorderPosition(entry.Position, level.Cols, level.Rows) ||
            IsFixedShape(entry.ShapeType))
            continue;
        const int quarters = std::uniform_int_distribution<int>(0, 3)(random);
        // 270 degrees and two quarters make 450, stored as 90.
        entry.Rotation.y =
            std::fmod(entry.Rotation.y + 90.0f * static_cast<float>(quarters), 360.0f);
    }
    return shuffled;
}

}  // namespace aqueduct::levels
