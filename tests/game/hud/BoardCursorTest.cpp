// Tests of keyboard play: the cursor over the turnable pieces and Space to turn.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/board/BoardManager.h"
#include "game/hud/BoardCursor.h"
#include "game/rules/GameModeManager.h"
#include "support/LevelRun.h"

namespace aqueduct::testing_rules {
namespace {

using Json = nlohmann::json;

// A 3 x 2 board: cells 1 .. 3 are the first row (x 0 .. 2), 4 .. 6 the second; cell 2 is fixed,
// so the cursor passes over it. The source stands left of cell 1, the exit right of cell 6.
Json TwoRows() {
    Json grid = Json::array();
    grid.push_back(LevelRun::Entry(-1, 0, 90, "Straight", "In"));
    grid.push_back(LevelRun::Entry(0, 0, 90, "Straight"));
    grid.push_back(LevelRun::Entry(1, 0, 0, "StraightFixed"));
    grid.push_back(LevelRun::Entry(2, 0, 0, "Corner"));
    grid.push_back(LevelRun::Entry(0, 1, 0, "Corner"));
    grid.push_back(LevelRun::Entry(1, 1, 90, "Straight"));
    grid.push_back(LevelRun::Entry(2, 1, 0, "Corner"));
    grid.push_back(LevelRun::Entry(3, 1, 90, "Straight", "Out"));
    return {{"id", {{"ChapterNum", 0}, {"LevelNum", 0}}},
            {"Cols", 3},
            {"Rows", 2},
            {"LevelGrid", grid},
            {"LevelFeatures", {{"GameMode", "Simple"}, {"StepsNum", 0}, {"WaterNum", 0}}}};
}

void Press(LevelRun& run, engine::Key key) {
    run.game().world().input().KeyUp(key);
    run.game().Step();
}

TEST(BoardCursor, TheArrowsMoveOverTheTurnablePiecesAndSpaceTurnsThePieceUnderTheCursor) {
    LevelRun run("cursor", TwoRows());
    ASSERT_TRUE(run.StartPlay());
    auto& cursor = *run.game().world().FindComponent<BoardCursor>();
    engine::GameObject& marker = *cursor.marker;
    EXPECT_FALSE(marker.activeSelf()) << "no cursor before the first key";
    Press(run, engine::Key::Right);
    EXPECT_EQ(cursor.cell(), 1) << "the first key shows it on the first piece";
    EXPECT_TRUE(marker.activeSelf());
    const struct {
        engine::Key key;
        int cell;
    } moves[] = {{engine::Key::Right, 3},  // over the fixed piece
                 {engine::Key::Right, 3},  // nothing further right
                 {engine::Key::Up, 6},    {engine::Key::Left, 5},
                 {engine::Key::Left, 4},  {engine::Key::Down, 1}};
    for (const auto& move : moves) {
        Press(run, move.key);
        EXPECT_EQ(cursor.cell(), move.cell);
    }
    const glm::vec3 cell = BoardManager::Instance->boardCellList[1]->transform().position();
    EXPECT_NEAR(marker.transform().position().x, cell.x, 1e-4f);
    EXPECT_NEAR(marker.transform().position().z, cell.z, 1e-4f);

    const std::size_t before = run.game().LineCount();
    Press(run, engine::Key::Space);
    EXPECT_EQ(run.game().Count("RotateStartEvent", {{"cell", 1}}, before), 1u);
}

// Like a tap, the turn key turns nothing while the offer of extra turns is up.
TEST(BoardCursor, SpaceTurnsNothingWhileTheOfferIsUp) {
    LevelRun run("cursor-offer", LevelRun::Row({0, 90, 0, 90}, "LimitedSteps", 11, 0));
    ASSERT_TRUE(run.StartPlay());
    run.TurnAndWait(2);
    ASSERT_TRUE(run.referee().videoPanel->activeSelf());
    const std::size_t before = run.game().LineCount();
    Press(run, engine::Key::Right);
    Press(run, engine::Key::Space);
    run.game().RunFor(0.3);
    EXPECT_EQ(run.game().Count("RotateStartEvent", {}, before), 0u);
}

}  // namespace
}  // namespace aqueduct::testing_rules
