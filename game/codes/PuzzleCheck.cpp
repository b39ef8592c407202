// PuzzleCheck: whether a board made outside the chapters can be played and won.

#include "game/codes/PuzzleCheck.h"

#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/puzzles/LevelGenerator.h"
#include "game/puzzles/WaterAllowance.h"

namespace aqueduct {

// Judges a board in two stages: Solve finds the fewest turns with the allowance left aside, and
// Check then holds the allowance against that number. Each stage returns at its first obstacle
// with a reason in the verdict. FairAllowance and SetFairAllowance go the other way and derive a
// limit from the fewest turns, so a caller can solve once and then set the limit.
PuzzleCheck::Verdict PuzzleCheck::Solve(const LevelAsset& level, std::uint64_t nodeBudget) {
    Verdict verdict;
    if (level.Cols < 1 || level.Rows < 1 || level.Cols > LevelAsset::kMaxSide ||
        level.Rows > LevelAsset::kMaxSide) {
        verdict.problem = "the board is " + std::to_string(level.Cols) + " x " +
                          std::to_string(level.Rows) + "; the game plays 1 .. 16 a side";
        return verdict;
    }
    // Built only after the size test; a layout the model rejects is reported by its first problem
    // alone.
    const LevelModel model = LevelModel::Build(level);
    if (!model.ok()) {
        verdict.problem = "the game cannot play it: " + model.problems().front();
        return verdict;
    }
    LevelSolver solver(model, nodeBudget);
    const bool closed = LevelSolver::NeedsClosedNetwork(level.Features.GameMode);
    const LevelSolver::Result result = solver.Solve(closed);
    if (!result.solution) {
        // Running out of the node budget is told apart from a finished search without a solution,
        // because only the latter proves the board cannot be won.
        verdict.problem = result.gaveUp ? "it is too large a puzzle to tell whether it can be won"
                          : closed      ? "there is no way to win it: no turns bring the water "
                                          "to the exit with no end pouring"
                                        : "there is no way to win it: no turns bring the water "
                                          "to the exit";
        return verdict;
    }
    verdict.fewestTurns = result.solution->turns;
    if (verdict.fewestTurns == 0) {
        verdict.problem = "it is won before any turn";
        return verdict;
    }
    verdict.winnable = true;
    return verdict;
}

// Starts from Solve's verdict and only ever withdraws the win, so fewestTurns still holds the
// solver's answer when the allowance is too small.
PuzzleCheck::Verdict PuzzleCheck::Check(const LevelAsset& level, std::uint64_t nodeBudget) {
    Verdict verdict = Solve(level, nodeBudget);
    if (!verdict.winnable)
        return verdict;
    const int fewest = verdict.fewestTurns;
    const LevelFeatures& features = level.Features;
    // An allowance equal to the fewest turns is enough: a board needing 12 passes with 12 and
    // fails with 11.
    if (features.GameMode == GameModesEnum::LimitedSteps && features.StepsNum < fewest) {
        verdict.winnable = false;
        verdict.problem = "there is no way to win it: it allows " +
                          std::to_string(features.StepsNum) + " turns and needs " +
                          std::to_string(fewest);
    }
    if (features.GameMode == GameModesEnum::LimitedWater &&
        features.WaterNum < WaterAllowance::Needed(fewest)) {
        verdict.winnable = false;
        verdict.problem = "the water runs out before it can be won: it allows " +
                          std::to_string(features.WaterNum) + " and needs " +
                          std::to_string(WaterAllowance::Needed(fewest));
    }
    return verdict;
}

std::int32_t PuzzleCheck::FairAllowance(GameModesEnum mode, int fewestTurns) {
    if (mode == GameModesEnum::LimitedSteps)
        return fewestTurns + LevelGenerator::kSpareTurnsForThreeStars;
    if (mode == GameModesEnum::LimitedWater)
        return WaterAllowance::ForThreeStars(fewestTurns);
    return 0;
}

// Writes both limits, clearing the one the mode does not use, so no old allowance remains after a
// change of mode.
void PuzzleCheck::SetFairAllowance(LevelAsset& level, int fewestTurns) {
    const GameModesEnum mode = level.Features.GameMode;
    level.Features.StepsNum =
        mode == GameModesEnum::LimitedSteps ? FairAllowance(mode, fewestTurns) : 0;
    level.Features.WaterNum =
        mode == GameModesEnum::LimitedWater ? FairAllowance(mode, fewestTurns) : 0;
}

}  // namespace aqueduct
