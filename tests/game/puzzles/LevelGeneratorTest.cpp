// The level generator: every size, mode and difficulty makes a level that can be won, its fewest
// turns what the solver proves, its limits within three stars' reach.

#include "game/puzzles/LevelGenerator.h"

#include <gtest/gtest.h>

#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/puzzles/WaterAllowance.h"

namespace aqueduct {
namespace {

std::string Describe(const LayoutRequest& request) {
    return std::to_string(request.cols) + " x " + std::to_string(request.rows) + " " +
           engine::EnumNames<GameModesEnum>::Name(request.mode) + " difficulty " +
           std::to_string(request.difficulty);
}

// The made level as a player gets it: its size and mode, a way to win in exactly its fewest
// turns (proven by the solver without a cap), and limits that leave three stars.
void ExpectPlayable(const LayoutRequest& request, const LevelGenerator::Made& made) {
    const std::string what = Describe(request);
    const LevelAsset& level = *made.level;
    EXPECT_EQ(level.Cols, request.cols) << what;
    EXPECT_EQ(level.Rows, request.rows) << what;
    EXPECT_EQ(level.Features.GameMode, request.mode) << what;
    const LevelModel model = LevelModel::Build(level);
    ASSERT_TRUE(model.ok()) << what << ": " << model.problems().front();
    const bool closed = LevelSolver::NeedsClosedNetwork(request.mode);
    const auto result = LevelSolver(model, ~0ull).Solve(closed);
    ASSERT_TRUE(result.solution) << what;
    EXPECT_EQ(result.solution->turns, made.fewestTurns) << what;
    EXPECT_GE(made.fewestTurns, 1) << what;
    const auto flow = model.Run(result.solution->turnsByPiece);
    EXPECT_TRUE(flow.exitReached) << what;
    if (closed) {
        EXPECT_EQ(flow.spillingEnds, 0) << what;
    }
    if (request.mode == GameModesEnum::LimitedSteps) {
        EXPECT_GE(level.Features.StepsNum,
                  made.fewestTurns + LevelGenerator::kSpareTurnsForThreeStars)
            << what;
    }
    if (request.mode == GameModesEnum::LimitedWater) {
        EXPECT_GE(level.Features.WaterNum, WaterAllowance::ForThreeStars(made.fewestTurns)) << what;
    }
}

TEST(LevelGenerator, EverySizeModeAndDifficultyMakesAWinnableLevel) {
    const std::pair<int, int> sizes[] = {{3, 3},   {4, 7},   {7, 3},   {5, 5},   {9, 9},  {12, 5},
                                         {16, 16}, {23, 17}, {32, 32}, {17, 64}, {64, 64}};
    for (const auto& [cols, rows] : sizes)
        for (int mode = 0; mode <= 2; ++mode)
            for (int difficulty = 0; difficulty <= 9; ++difficulty) {
                const LayoutRequest request{cols, rows, static_cast<GameModesEnum>(mode),
                                            difficulty};
                const std::uint64_t seed =
                    static_cast<std::uint64_t>(cols * 1000 + rows * 10 + difficulty + mode * 7);
                const auto made =
                    LevelGenerator::Make(request, seed, 1, LevelGenerator::kSteeredVersion);
                ASSERT_TRUE(made) << Describe(request);
                ExpectPlayable(request, *made);
            }
}

// What a level gets depends on its seed and version only.
TEST(LevelGenerator, ASeedAndVersionMakeOneLevelAndOtherVersionsOthers) {
    const LayoutRequest request{9, 7, GameModesEnum::LimitedSteps, 6};
    const auto first = LevelGenerator::Make(request, 42, 1, LevelGenerator::kFirstVersion);
    const auto steered = LevelGenerator::Make(request, 42, 1, LevelGenerator::kSteeredVersion);
    const auto again = LevelGenerator::Make(request, 42, 1, LevelGenerator::kSteeredVersion);
    ASSERT_TRUE(first && steered && again);
    EXPECT_EQ(nlohmann::json(steered->level->ToJson()), nlohmann::json(again->level->ToJson()));
    EXPECT_NE(nlohmann::json(first->level->ToJson()), nlohmann::json(steered->level->ToJson()));
    ExpectPlayable(request, *first);
    EXPECT_FALSE(LevelGenerator::Make(request, 42, 1, LevelGenerator::kLatestVersion + 1));
}

// A level never asks for fewer turns than it is made for; a request no layout of the board can
// give comes back empty.
TEST(LevelGenerator, KeepsToTheFewestTurnsAskedFor) {
    const LayoutRequest request{8, 8, GameModesEnum::LimitedWater, 5};
    const int wanted = LevelGenerator::WantedTurns(request, LevelGenerator::kSteeredVersion);
    const auto made = LevelGenerator::Make(request, 3, wanted, LevelGenerator::kSteeredVersion);
    ASSERT_TRUE(made);
    EXPECT_GE(made->fewestTurns, wanted);
    ExpectPlayable(request, *made);
    EXPECT_FALSE(LevelGenerator::Make({3, 3, GameModesEnum::Simple, 0}, 3, 40,
                                      LevelGenerator::kSteeredVersion));
}

}  // namespace
}  // namespace aqueduct
