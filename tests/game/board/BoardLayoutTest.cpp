// The board fingerprint: the same board gives the same layout, and a piece moved, changed,
// given another role or turned gives another.

#include "game/board/BoardLayout.h"

#include <functional>

#include <gtest/gtest.h>

namespace aqueduct {
namespace {

// A board of two columns and one row: the source at column -1, a corner and a straight inside, the
// exit at column 2. Each call builds a new asset, so a test can change its copy freely.
LevelAsset Row() {
    LevelAsset level;
    level.Cols = 2;
    level.Rows = 1;
    auto entry = [](float x, float yAngle, ShapeTypeEnum type, LinkTypeEnum link) {
        LevelGridEntry e;
        e.Position = {x, 0.0f, 0.0f};
        e.Rotation = {0.0f, yAngle, 0.0f};
        e.ShapeType = type;
        e.LinkType = link;
        return e;
    };
    level.LevelGrid = {entry(-1, 90, ShapeTypeEnum::Straight, LinkTypeEnum::In),
                       entry(0, 0, ShapeTypeEnum::Corner, LinkTypeEnum::Regular),
                       entry(1, 90, ShapeTypeEnum::Straight, LinkTypeEnum::Regular),
                       entry(2, 90, ShapeTypeEnum::Straight, LinkTypeEnum::Out)};
    return level;
}

// The two hashes compared come from separately built assets, so the result must depend on the
// contents and not on the object.
TEST(BoardLayout, IsEightHexDigitsAndTheSameForTheSameBoard) {
    const std::string layout = BoardLayout::Hash(Row());
    EXPECT_EQ(layout.size(), 8u);
    EXPECT_EQ(layout.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(BoardLayout::Hash(Row()), layout);
    LevelAsset fullTurn = Row();
    fullTurn.LevelGrid[1].Rotation.y = 360.0f;  // a whole turn is no turn
    EXPECT_EQ(BoardLayout::Hash(fullTurn), layout);
}

// Each change is made to a fresh row and compared only with the unchanged layout, not with the
// other changes.
TEST(BoardLayout, ChangesWithEveryPieceKindRoleTurnAndPlace) {
    const std::string layout = BoardLayout::Hash(Row());
    // The swap keeps the same set of pieces and only trades their places, so a hash that ignored
    // order would miss it. The 45 degree case rules out rounding to quarter turns that falls back
    // to 0, and the last one alters the board's size while all entries stay as they were.
    const std::vector<std::function<void(LevelAsset&)>> changes{
        [](LevelAsset& l) { l.LevelGrid[1].Rotation.y = 90.0f; },
        [](LevelAsset& l) { l.LevelGrid[1].Rotation.y = 45.0f; },
        [](LevelAsset& l) { l.LevelGrid[1].ShapeType = ShapeTypeEnum::CornerFixed; },
        [](LevelAsset& l) { l.LevelGrid[3].LinkType = LinkTypeEnum::Regular; },
        [](LevelAsset& l) { std::swap(l.LevelGrid[1].ShapeType, l.LevelGrid[2].ShapeType); },
        [](LevelAsset& l) { l.LevelGrid[2].Position.z = 1.0f; },
        [](LevelAsset& l) { l.Rows = 2; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        LevelAsset changed = Row();
        changes[i](changed);
        EXPECT_NE(BoardLayout::Hash(changed), layout) << "change " << i;
    }
}

}  // namespace
}  // namespace aqueduct
