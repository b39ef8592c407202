// LevelShuffle: turns a level's turnable pieces at random, in its data.

#include "game/puzzles/LevelShuffle.h"

#include "game/board/BoardManager.h"
#include "game/board/PieceFrame.h"

namespace aqueduct {

void LevelShuffle::Shuffle(LevelAsset& level, PuzzleRandom& random) {
    for (LevelGridEntry& entry : level.LevelGrid) {
        const bool border = BoardManager::IsBorderPosition(entry.Position, level.Cols, level.Rows);
        if (border || entry.LinkType != LinkTypeEnum::Regular ||
            !PieceFrame::Turnable(entry.ShapeType))
            continue;
        int quarters = 0;
        // An entry whose angle gives no quarter count keeps it and uses no draw.
        if (!PieceFrame::QuarterTurns(entry.Rotation.y, quarters))
            continue;
        // A draw of 0 leaves the piece as it was, so one in four keeps its angle. From 270
        // degrees, a draw of 2 gives (3 + 2) % 4 = 1, or 90 degrees.
        quarters = (quarters + random.Between(0, 3)) % 4;
        entry.Rotation.y = 90.0f * static_cast<float>(quarters);
    }
}

}  // namespace aqueduct
