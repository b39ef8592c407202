// The game agrees with the level model on where the water reaches the exit.

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/board/AssetReader.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/rules/GameModeManager.h"
#include "support/LevelRun.h"

namespace aqueduct {
namespace {

// The solver's model against the real game: a shipped level is played as the first level of a
// fresh game, every tap of its solution but the last, then the last. The exit must be found in
// the game exactly when the model says the water reaches it.
class LevelReplay : public ::testing::TestWithParam<const char*> {};

TEST_P(LevelReplay, TheGameFindsTheExitWhenTheModelSaysTheWaterReachesIt) {
    const std::string name = GetParam();
    std::string error;
    auto json = AssetReader::ParseFile(
        (std::filesystem::path(AQ_SOURCE_DIR) / "content/Resources" / (name + ".json")).string(),
        error);
    ASSERT_TRUE(json) << error;
    const auto level = LevelAsset::FromJson(*json, name, error);
    ASSERT_TRUE(level) << error;
    const LevelModel model = LevelModel::Build(*level);
    LevelSolver solver(model);
    const auto result = solver.Solve(LevelSolver::NeedsClosedNetwork(level->Features.GameMode));
    ASSERT_TRUE(result.solution);
    std::vector<LevelSolver::Tap> taps = result.solution->taps;
    ASSERT_FALSE(taps.empty());

    // All but the last quarter turn first.
    std::vector<int> partial = result.solution->turnsByPiece;
    const auto& last = taps.back();
    for (std::size_t p = 0; p < model.pieces().size(); ++p)
        if (model.pieces()[p].cell == last.cell)
            --partial[p];
    const bool reachedBefore = model.Run(partial).exitReached;

    (*json)["id"] = {{"ChapterNum", 0}, {"LevelNum", 0}};
    testing_rules::LevelRun run("replay_" + name, *json);
    ASSERT_TRUE(run.StartPlay());
    // The offer of extra turns covers the board when it comes up; the player declines it.
    auto turnAndWait = [&run](int cell) {
        if (run.referee().videoPanel && run.referee().videoPanel->activeInHierarchy()) {
            ASSERT_TRUE(run.TapOfferChoice("NoPlayVideoButton"));
        }
        run.TurnAndWait(cell);
    };
    for (std::size_t i = 0; i < taps.size(); ++i)
        for (int turn = 0; turn < taps[i].turns - (i + 1 == taps.size() ? 1 : 0); ++turn)
            turnAndWait(taps[i].cell);
    run.game().RunFor(6.0);
    EXPECT_EQ(run.game().Count("ExitFoundEvent") > 0, reachedBefore) << "before the last turn";

    const std::size_t from = run.game().LineCount();
    turnAndWait(last.cell);
    EXPECT_TRUE(run.game().RunUntilEvent("ExitFoundEvent", {}, 20.0, reachedBefore ? 0 : from));
    EXPECT_TRUE(run.game().RunUntilEvent("WinGameEvent", {}, 20.0));
    EXPECT_EQ(run.game().Count("GameOverEvent"), 0u);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelReplay,
                         ::testing::Values("Level_0_5", "Level_1_0", "Level_1_4", "Level_2_3",
                                           "Level_3_4"));

}  // namespace
}  // namespace aqueduct
