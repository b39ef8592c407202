// Quick play: each size and difficulty makes a winnable level of its size; the seeds of a
// profile run on, so the next puzzle is another one, and the choice is remembered.

#include "game/puzzles/QuickPlay.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "game/board/BoardLayout.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"

namespace aqueduct {
namespace {

// Makes a level for all nine pairs of size and difficulty and has the solver prove that each can
// be won. The second test follows one set of preferences: an empty one gives the default choice,
// each seed drawn advances a stored count, and a remembered choice is read back.
TEST(QuickPlay, EverySizeAndDifficultyMakesAWinnableLevelOfItsSize) {
    const int cols[] = {5, 7, 9};
    const int rows[] = {4, 5, 7};
    for (int size = 0; size < 3; ++size)
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            // The enums are built from 0 to 2, so their numeric order must match the cols and rows
            // tables, which are indexed by size.
            const QuickPlay::Choice choice{static_cast<QuickSize>(size),
                                           static_cast<QuickDifficulty>(difficulty)};
            const auto level = QuickPlay::Make(choice, 77u);
            ASSERT_TRUE(level) << size << " " << difficulty;
            EXPECT_EQ(level->Cols, cols[size]);
            EXPECT_EQ(level->Rows, rows[size]);
            const LevelModel model = LevelModel::Build(*level);
            LevelSolver solver(model);
            EXPECT_TRUE(
                solver.Solve(LevelSolver::NeedsClosedNetwork(level->Features.GameMode)).solution);
        }
}

TEST(QuickPlay, TheNextPuzzleIsAnotherOneAndTheChoiceIsRemembered) {
    engine::Preferences prefs;
    const QuickPlay::Choice first = QuickPlay::LastChoice(prefs);
    EXPECT_EQ(first.size, QuickSize::Medium);
    EXPECT_EQ(first.difficulty, QuickDifficulty::Normal);
    std::set<std::string> layouts;
    // Each call to NextSeed moves the profile on, so the same choice must give four different
    // layouts and leave the count at 4.
    for (int i = 0; i < 4; ++i)
        layouts.insert(BoardLayout::Hash(*QuickPlay::Make(first, QuickPlay::NextSeed(prefs))));
    EXPECT_EQ(layouts.size(), 4u);
    EXPECT_EQ(prefs.GetInt("Quick play count"), 4);

    QuickPlay::Remember(prefs, {QuickSize::Large, QuickDifficulty::Hard});
    EXPECT_EQ(QuickPlay::LastChoice(prefs).size, QuickSize::Large);
    EXPECT_EQ(QuickPlay::LastChoice(prefs).difficulty, QuickDifficulty::Hard);
    // A stored number outside the range must still give a usable size: 9 is read as Large, not as
    // the default Medium.
    prefs.SetInt("Quick play size", 9);  // a damaged value
    EXPECT_EQ(QuickPlay::LastChoice(prefs).size, QuickSize::Large);
}

}  // namespace
}  // namespace aqueduct
