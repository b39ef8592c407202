// The level screen's hint on boards whose search takes many frames: it runs beside them, a
// bounded slice a frame, the bulb glowing, and answers what one whole search answers.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/puzzles/LevelGenerator.h"
#include "game/puzzles/LevelLayout.h"
#include "game/puzzles/LevelShuffle.h"
#include "game/rules/GameModeManager.h"
#include "game/tutorial/HintFinder.h"
#include "game/tutorial/LevelHint.h"
#include "support/LevelRun.h"

namespace aqueduct::testing_rules {
namespace {

// A 16 x 16 turn-limited board of straights, corners and tees, laid out as version 1 of the
// generator lays out its attempts: its fewest-turns search takes about 190 000 nodes with seed
// 1, about 1 100 000 with seed 39.
std::shared_ptr<LevelAsset> LargeBoard(std::uint64_t seed) {
    PuzzleRandom random(seed);
    auto level = LevelLayout::Make({16, 16, GameModesEnum::LimitedSteps, 2}, random, 1);
    LevelShuffle::Shuffle(*level, random);
    const auto solved = LevelSolver(LevelModel::Build(*level)).Solve(true);
    LevelGenerator::SetLimits(*level, solved.solution ? solved.solution->turns : 0, 2);
    level->id = {0, 0};
    return level;
}

struct Thinking {
    LevelHint& hint;
    engine::Image& bulb;
};

Thinking HintOf(LevelRun& run) {
    engine::GameObject* holder = run.game().world().Find("LevelControls");
    engine::GameObject* button = run.game().world().Find("HintButton");
    return {*holder->GetComponent<LevelHint>(), *button->GetComponent<engine::Image>()};
}

void PressH(LevelRun& run) {
    run.game().world().input().KeyUp(engine::Key::H, false);
    run.game().Step();
}

// Steps frames until the hint has answered, counting the frames whose search went on (the
// frames before this one count from `searched`); false in `bounded` when a frame searched more
// than its slice.
int SlicesToAnswer(LevelRun& run, int searched, bool& bounded) {
    LevelHint& hint = HintOf(run).hint;
    bounded = true;
    for (std::uint64_t before = hint.searchedNodes(); hint.thinking() && searched < 1000;) {
        run.game().Step();
        const std::uint64_t slice = hint.searchedNodes() - before;
        bounded = bounded && slice <= LevelHint::kNodesPerFrame;
        searched += slice > 0 ? 1 : 0;
        before = hint.searchedNodes();
    }
    return searched;
}

TEST(LevelHint, ALargeBoardIsSearchedASliceAFrameWhileTheBulbGlows) {
    const auto level = LargeBoard(1);
    const std::vector<int> untouched(level->LevelGrid.size(), 0);
    const HintFinder::Hint expected = HintFinder::Find(*level, untouched, level->Features.StepsNum);
    ASSERT_EQ(expected.kind, HintFinder::Hint::Kind::Turn);
    ASSERT_GT(expected.nodes, 3 * LevelHint::kNodesPerFrame) << "a board that takes frames";

    LevelRun run("hint-slices", nlohmann::json(level->ToJson()));
    ASSERT_TRUE(run.StartPlay());
    Thinking thinking = HintOf(run);
    const glm::vec4 own = thinking.bulb.color;
    const std::size_t before = run.game().LineCount();
    PressH(run);
    EXPECT_TRUE(thinking.hint.thinking());
    EXPECT_EQ(run.game().Count("HintThinking", {{"nodes", LevelHint::kNodesPerFrame}}, before), 1u);
    EXPECT_EQ(run.game().Count("HintShown", {}, before), 0u);
    EXPECT_NE(thinking.bulb.color, own) << "the bulb glows while the hint thinks";
    PressH(run);  // a press while it thinks changes nothing but searches the second slice
    EXPECT_EQ(thinking.hint.searchedNodes(), 2 * LevelHint::kNodesPerFrame);

    bool bounded = false;
    const int slices = SlicesToAnswer(run, 2, bounded);
    EXPECT_TRUE(bounded) << "no frame searches more than its slice";
    EXPECT_EQ(slices, static_cast<int>((expected.nodes + LevelHint::kNodesPerFrame - 1) /
                                       LevelHint::kNodesPerFrame));
    EXPECT_EQ(thinking.hint.searchedNodes(), expected.nodes);
    EXPECT_EQ(
        run.game().Count("HintShown", {{"cell", expected.cell}, {"turns", expected.turns}}, before),
        1u);
    EXPECT_EQ(run.game().Count("HintThinking", {}, before), 1u);
    EXPECT_EQ(thinking.bulb.color, own) << "the bulb is itself again";
}

// A piece turned while the hint thinks: the search starts again on the board the turn left, and
// its answer is that board's.
TEST(LevelHint, ATurnWhileItThinksStartsTheSearchAgainOnTheNewBoard) {
    const auto level = LargeBoard(39);
    LevelRun run("hint-turned", nlohmann::json(level->ToJson()));
    ASSERT_TRUE(run.StartPlay());
    const std::size_t before = run.game().LineCount();
    PressH(run);
    LevelHint& hint = HintOf(run).hint;
    ASSERT_TRUE(hint.thinking());
    // The piece the hint of the untouched board names: turned, the answer is another.
    const HintFinder::Hint stale = HintFinder::Find(
        *level, std::vector<int>(level->LevelGrid.size(), 0), level->Features.StepsNum);
    const int cell = stale.cell;
    run.Turn(cell);
    run.game().RunFor(0.2);  // the turn takes 0.15 s; the search would take twenty frames more
    ASSERT_EQ(run.game().Count("FinishRotateEvent", {{"cell", cell}}, before), 1u);
    ASSERT_TRUE(hint.thinking());
    std::vector<int> turns(level->LevelGrid.size(), 0);
    turns[static_cast<std::size_t>(cell)] = 1;
    const HintFinder::Hint expected = HintFinder::Find(*level, turns, run.referee().StepsCounter);
    ASSERT_EQ(expected.kind, HintFinder::Hint::Kind::Turn);
    ASSERT_TRUE(stale.cell != expected.cell || stale.turns != expected.turns)
        << "the board before the turn has another answer";
    bool bounded = false;
    SlicesToAnswer(run, 0, bounded);
    EXPECT_TRUE(bounded);
    EXPECT_EQ(run.game().Count("HintShown", {}, before), 1u);
    EXPECT_EQ(
        run.game().Count("HintShown", {{"cell", expected.cell}, {"turns", expected.turns}}, before),
        1u);
}

// A restart while the hint thinks ends the search: no answer comes for the board that is gone,
// and the bulb is itself again.
TEST(LevelHint, ARestartWhileItThinksEndsTheSearch) {
    const auto level = LargeBoard(39);
    LevelRun run("hint-restarted", nlohmann::json(level->ToJson()));
    ASSERT_TRUE(run.StartPlay());
    Thinking thinking = HintOf(run);
    const glm::vec4 own = thinking.bulb.color;
    const std::size_t before = run.game().LineCount();
    PressH(run);
    ASSERT_TRUE(thinking.hint.thinking());
    run.game().world().input().KeyUp(engine::Key::R, false);
    run.game().Step();
    EXPECT_FALSE(thinking.hint.thinking());
    EXPECT_EQ(thinking.bulb.color, own);
    EXPECT_TRUE(run.game().RunUntilEvent("RestartEvent", {}, 3.0, before));
    run.game().RunFor(1.0);
    EXPECT_EQ(run.game().Count("HintShown", {}, before), 0u);
}

// A search that outgrows its budget ends with the panel that says there is no hint from here.
TEST(LevelHint, ASearchPastItsBudgetSaysThereIsNoHint) {
    const auto level = LargeBoard(39);
    LevelRun run("hint-budget", nlohmann::json(level->ToJson()));
    ASSERT_TRUE(run.StartPlay());
    Thinking thinking = HintOf(run);
    thinking.hint.searchBudget = 3 * LevelHint::kNodesPerFrame;
    const glm::vec4 own = thinking.bulb.color;
    const std::size_t before = run.game().LineCount();
    PressH(run);
    bool bounded = false;
    EXPECT_EQ(SlicesToAnswer(run, 1, bounded), 4) << "three slices and the node past them";
    EXPECT_EQ(run.game().Count("HintNoWay", {{"text", LevelHint::kNotFoundKey}}, before), 1u);
    EXPECT_EQ(run.game().Count("HintShown", {}, before), 0u);
    EXPECT_TRUE(run.game().world().Find("HintPanel")->activeSelf());
    EXPECT_EQ(thinking.bulb.color, own);
}

}  // namespace
}  // namespace aqueduct::testing_rules
