// BoardBounds: the room a level's board takes up in the world.

#include "game/board/BoardBounds.h"

namespace aqueduct {

// Works out axis-aligned boxes for a level's cells and joins them into larger ones. CellCentre
// places a grid entry, Cell widens that point to a box one unit wide, and Interior, RingPieces and
// Whole differ in which entries they take.
void BoardBounds::Box::Include(const Box& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

// Bits 0, 1 and 2 of i choose the max side on x, y and z: i = 5 (binary 101) gives max.x, min.y,
// max.z.
glm::vec3 BoardBounds::Box::Corner(int i) const {
    return {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
}

glm::vec3 BoardBounds::CellCentre(const LevelGridEntry& entry, const LevelAsset& level) {
    // Must match BoardManager::alignmentIncVector, or the boxes drift off the built cells. With 8
    // columns the x shift is 3.25, so column 0 stands at -3.25.
    const glm::vec3 alignment{static_cast<float>(level.Cols) * 0.5f - 0.75f, 0.0f,
                              static_cast<float>(level.Rows) * 0.5f - 0.75f};
    return entry.Position - alignment;
}

BoardBounds::Box BoardBounds::Cell(const LevelGridEntry& entry, const LevelAsset& level) {
    const glm::vec3 centre = CellCentre(entry, level);
    return {{centre.x - 0.5f, -kGroundDepth, centre.z - 0.5f},
            {centre.x + 0.5f, kPieceTop, centre.z + 0.5f}};
}

BoardBounds::Box BoardBounds::Interior(const LevelAsset& level) {
    bool any = false;
    Box box;
    for (const LevelGridEntry& entry : level.LevelGrid) {
        if (entry.LinkType != LinkTypeEnum::Regular)
            continue;
        const Box cell = Cell(entry, level);
        // The first cell replaces the default box, because including it would stretch the result
        // to the origin.
        if (any)
            box.Include(cell);
        else
            box = cell;
        any = true;
    }
    return any ? box : Whole(level);
}

std::vector<BoardBounds::Box> BoardBounds::RingPieces(const LevelAsset& level) {
    std::vector<Box> boxes;
    for (const LevelGridEntry& entry : level.LevelGrid)
        if (entry.LinkType == LinkTypeEnum::In || entry.LinkType == LinkTypeEnum::Out)
            boxes.push_back(Cell(entry, level));
    return boxes;
}

BoardBounds::Box BoardBounds::Whole(const LevelAsset& level) {
    Box box;
    for (std::size_t i = 0; i < level.LevelGrid.size(); ++i) {
        const Box cell = Cell(level.LevelGrid[i], level);
        if (i == 0)
            box = cell;
        else
            box.Include(cell);
    }
    return box;
}

}  // namespace aqueduct
