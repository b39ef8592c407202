// Boards that are the same up to turning and mirroring share a key; a fixed piece turned, a
// piece of another kind or another mode makes another board.

#include "tools/levels/BoardSymmetry.h"

#include <gtest/gtest.h>

namespace aqueduct::levels {
namespace {

LevelGridEntry Entry(int x, int z, int angle, ShapeTypeEnum type,
                     LinkTypeEnum link = LinkTypeEnum::Regular) {
    LevelGridEntry entry;
    entry.Position = {static_cast<float>(x), 0.0f, static_cast<float>(z)};
    entry.Rotation = {0.0f, static_cast<float>(angle), 0.0f};
    entry.ShapeType = type;
    entry.LinkType = link;
    return entry;
}

using S = ShapeTypeEnum;

// Three columns, two rows: a horizontal fixed straight in the middle of the first row.
LevelAsset Board(int fixedAngle = 90, int cornerAngle = 0,
                 GameModesEnum mode = GameModesEnum::Simple) {
    LevelAsset level;
    level.Cols = 3;
    level.Rows = 2;
    level.Features.GameMode = mode;
    level.LevelGrid = {Entry(-1, 0, 90, S::Straight, LinkTypeEnum::In),
                       Entry(0, 0, cornerAngle, S::Corner),
                       Entry(1, 0, fixedAngle, S::StraightFixed),
                       Entry(2, 0, 0, S::Tee),
                       Entry(0, 1, 0, S::Straight),
                       Entry(1, 1, 0, S::Corner),
                       Entry(2, 1, 0, S::Corner),
                       Entry(3, 1, 90, S::Straight, LinkTypeEnum::Out)};
    return level;
}

// The same board mirrored left to right.
LevelAsset Mirrored() {
    LevelAsset level = Board();
    for (LevelGridEntry& entry : level.LevelGrid)
        entry.Position.x = 2.0f - entry.Position.x;
    return level;
}

// The same board with rows and columns swapped: two columns, three rows; the fixed straight now
// runs along the rows.
LevelAsset Transposed() {
    LevelAsset level = Board();
    level.Cols = 2;
    level.Rows = 3;
    for (LevelGridEntry& entry : level.LevelGrid) {
        std::swap(entry.Position.x, entry.Position.z);
        if (entry.ShapeType == S::StraightFixed || entry.LinkType != LinkTypeEnum::Regular)
            entry.Rotation.y = 0.0f;
    }
    return level;
}

std::string KeyOf(const LevelAsset& level) {
    const LevelModel model = LevelModel::Build(level);
    EXPECT_TRUE(model.ok()) << (model.ok() ? "" : model.problems().front());
    return BoardSymmetry::CanonicalKey(model, level);
}

TEST(BoardSymmetry, TheBoardTurnedOrMirroredOrReshuffledIsTheSame) {
    const std::string key = KeyOf(Board());
    EXPECT_EQ(KeyOf(Mirrored()), key);
    EXPECT_EQ(KeyOf(Transposed()), key);
    EXPECT_EQ(KeyOf(Board(90, 180)), key) << "a turnable piece's turn is only the shuffle";
}

TEST(BoardSymmetry, AFixedPieceTurnedAnotherKindOrAnotherModeIsAnotherBoard) {
    const std::string key = KeyOf(Board());
    EXPECT_NE(KeyOf(Board(0)), key);
    EXPECT_NE(KeyOf(Board(90, 0, GameModesEnum::LimitedSteps)), key);
    LevelAsset other = Board();
    other.LevelGrid[4].ShapeType = S::Corner;
    EXPECT_NE(KeyOf(other), key);
}

}  // namespace
}  // namespace aqueduct::levels
