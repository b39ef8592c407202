// The hint on every shipped board as the player first meets it.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/board/LevelAsset.h"
#include "game/tutorial/HintFinder.h"
#include "support/ShippedLevels.h"

namespace aqueduct {
namespace {

// The hint's search is bounded so that it never stalls a frame; the bound must still leave room
// for the hardest shipped board, or its player is told there is no hint on a board that wins.
TEST(HintFinder, EveryShippedBoardHasAHintFromItsStart) {
    for (const auto& [name, level] : testing_support::ShippedLevels()) {
        const std::vector<int> untouched(level->LevelGrid.size(), 0);
        const std::optional<std::int32_t> turnsLeft =
            level->Features.GameMode == GameModesEnum::LimitedSteps
                ? std::optional<std::int32_t>(level->Features.StepsNum)
                : std::nullopt;
        const HintFinder::Hint hint = HintFinder::Find(*level, untouched, turnsLeft);
        EXPECT_EQ(hint.kind, HintFinder::Hint::Kind::Turn)
            << name << " after " << hint.nodes << " nodes";
    }
}

}  // namespace
}  // namespace aqueduct
