#include <cmath>
#include <map>
#include <random>
#include <tuple>

#include <gtest/gtest.h>

#include "game/board/BoardManager.h"
#include "tools/levels/AuthoringBoard.h"
#include "tools/levels/LevelLayout.h"
#include "tools/levels/QuickShuffle.h"

namespace aqueduct::levels {
namespace {

using Cells = std::map<std::pair<int, int>, std::tuple<int, ShapeTypeEnum, LinkTypeEnum>>;

// Each cell's quarter turns, piece and role by position: what a shuffle may change and keep.
Cells ByPosition(const LevelAsset& level) {
    Cells cells;
    for (const LevelGridEntry& e : level.LevelGrid) {
        const int quarters = static_cast<int>(std::lround(e.Rotation.y / 90.0f)) % 4;
        cells[{static_cast<int>(e.Position.x), static_cast<int>(e.Position.z)}] = {
            (quarters + 4) % 4, e.ShapeType, e.LinkType};
    }
    return cells;
}

// The generator tries its layouts with the data-only shuffle and builds only the kept one: the
// two must turn every piece alike, or the kept level would not be the one that was measured.
TEST(QuickShuffle, TurnsEveryCellAsTheBoardManagersShuffleDoes) {
    AuthoringBoard authoring;
    std::mt19937 random(5);
    for (int trial = 0; trial < 24; ++trial) {
        const LayoutRequest request{2 + trial % 7, 1 + trial % 5,
                                    static_cast<GameModesEnum>(trial % 3), trial % 10};
        auto layout = LevelLayout::Make(request, random);
        ASSERT_TRUE(layout) << "trial " << trial;
        const std::uint32_t seed = random();
        authoring.Load(layout);
        authoring.board().SeedRandom(seed);
        authoring.board().RandomizeCells();
        EXPECT_EQ(ByPosition(*QuickShuffle::Shuffled(*layout, seed)), ByPosition(*authoring.Save()))
            << "trial " << trial;
    }
}

}  // namespace
}  // namespace aqueduct::levels
