// The hint on every shipped board as the player first meets it, and on the boards the generator
// makes for the game at the largest size it plays.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/board/LevelAsset.h"
#include "game/puzzles/LevelGenerator.h"
#include "game/tutorial/HintFinder.h"
#include "support/ShippedLevels.h"

namespace aqueduct {
namespace {

std::optional<std::int32_t> TurnsLeft(const LevelAsset& level) {
    return level.Features.GameMode == GameModesEnum::LimitedSteps
               ? std::optional<std::int32_t>(level.Features.StepsNum)
               : std::nullopt;
}

TEST(HintFinder, EveryShippedBoardHasAHintFromItsStart) {
    for (const auto& [name, level] : testing_support::ShippedLevels()) {
        const std::vector<int> untouched(level->LevelGrid.size(), 0);
        const HintFinder::Hint hint = HintFinder::Find(*level, untouched, TurnsLeft(*level));
        EXPECT_EQ(hint.kind, HintFinder::Hint::Kind::Turn)
            << name << " after " << hint.nodes << " nodes";
    }
}

// Every mode and difficulty at 16 x 16: the hint names a piece of a way as short as the one the
// generator proved.
TEST(HintFinder, EveryGenerated16x16BoardHasAHintOfItsFewestTurns) {
    for (int mode = 0; mode <= 2; ++mode)
        for (int difficulty = 0; difficulty <= 9; ++difficulty)
            for (std::uint64_t seed : {5u, 6u}) {
                const LayoutRequest request{16, 16, static_cast<GameModesEnum>(mode), difficulty};
                const auto made =
                    LevelGenerator::Make(request, seed, 1, LevelGenerator::kLatestVersion);
                ASSERT_TRUE(made);
                const LevelAsset& level = *made->level;
                const HintFinder::Hint hint = HintFinder::Find(
                    level, std::vector<int>(level.LevelGrid.size(), 0), TurnsLeft(level));
                EXPECT_EQ(hint.kind, HintFinder::Hint::Kind::Turn)
                    << "mode " << mode << " difficulty " << difficulty;
                EXPECT_EQ(hint.turns, made->fewestTurns)
                    << "mode " << mode << " difficulty " << difficulty;
            }
}

}  // namespace
}  // namespace aqueduct
