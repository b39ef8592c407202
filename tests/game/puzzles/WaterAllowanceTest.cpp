// The water allowance of made levels: its whole-number rating is the referee's, and its
// three-star allowance earns three stars from the player it assumes.

#include "game/puzzles/WaterAllowance.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/rules/GameModeManager.h"
#include "support/TestWorld.h"

namespace aqueduct {
namespace {

// Holds the allowance arithmetic against the referee's own rating, over every allowance up to 400
// and from slightly overspent to untouched. The second test then checks that the three-star
// allowance is both sufficient and the smallest that is.
TEST(WaterAllowance, RatesInWholeNumbersAsTheRefereeDoes) {
    testing_support::TestWorld world;
    auto& referee = world.Create("GameManager").AddComponent<GameModeManager>();
    referee.GameMode = GameModesEnum::LimitedWater;
    for (int allowance = 1; allowance <= 400; ++allowance)
        for (int left = -2; left <= allowance; ++left) {
            // The referee rates from these two fields, so both are set before each comparison.
            // ASSERT stops at the first mismatch, as the loops make over 80,000 comparisons.
            referee.WaterCounter = left;
            referee.waterCounterMax = allowance;
            ASSERT_EQ(WaterAllowance::Rating(left, allowance), referee.GetLevelState())
                << left << " of " << allowance;
        }
}

TEST(WaterAllowance, TheThreeStarAllowanceLeavesTwoFifthsToThePlayer) {
    for (int turns = 1; turns <= 60; ++turns) {
        const int allowance = WaterAllowance::ForThreeStars(turns);
        EXPECT_GE(allowance, WaterAllowance::Needed(turns));
        // Rating takes the water left, so the assumed player's spending is subtracted first.
        EXPECT_EQ(
            WaterAllowance::Rating(allowance - WaterAllowance::SpentByPlayer(turns), allowance),
            LevelStateEnum::ThreeStars);
        // With one unit less granted and the same spending, the third star must be lost.
        EXPECT_NE(WaterAllowance::Rating(allowance - 1 - WaterAllowance::SpentByPlayer(turns),
                                         allowance - 1),
                  LevelStateEnum::ThreeStars)
            << "the smallest such allowance, for " << turns << " turns";
    }
}

}  // namespace
}  // namespace aqueduct
