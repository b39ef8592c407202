// Tests of the level screen's undo, restart and hint, through their buttons and keys.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/board/Shape.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneController.h"
#include "game/rules/GameModeManager.h"
#include "game/tutorial/LevelHint.h"
#include "game/tutorial/ShapeTutorialAnimator.h"
#include "support/LevelRun.h"

namespace aqueduct::testing_rules {
namespace {

using Json = nlohmann::ordered_json;

// Source, four straights (cells 1 .. 4; 1 and 3 lie across the row and need a turn), exit.
Json SteppedLevel(int steps = 12) {
    return LevelRun::Row({0, 90, 0, 90}, "LimitedSteps", steps, 0);
}

void Press(LevelRun& run, engine::Key key, bool control = false) {
    run.game().world().input().KeyUp(key, control);
    run.game().Step();
}

engine::ScreenButton& Button(LevelRun& run, const char* name) {
    return *run.game().world().Find(name)->GetComponent<engine::ScreenButton>();
}

float Angle(LevelRun& run, int cell) {
    return run.ShapeAt(cell)->transform().localEulerAngles().y;
}

// Undo is offered only when there is a turn to undo and no piece turns; its button and both its
// keys turn the last turned piece back with an undo turn, which gives the turn back.
TEST(LevelControls, UndoTurnsTheLastPieceBackOnItsButtonAndKeysAndIsGreyedOtherwise) {
    LevelRun run("undo", SteppedLevel());
    ASSERT_TRUE(run.StartPlay());
    ASSERT_TRUE(run.game().RunUntilFaded());
    engine::ScreenButton& undo = Button(run, "UndoButton");
    run.game().Step();
    EXPECT_FALSE(undo.interactable) << "nothing to undo";
    run.Turn(3);
    run.game().Step();
    EXPECT_FALSE(undo.interactable) << "a piece turns";
    run.game().RunFor(0.4);
    EXPECT_TRUE(undo.interactable);
    EXPECT_EQ(run.referee().StepsCounter, 11);

    const std::size_t before = run.game().LineCount();
    ASSERT_TRUE(run.TapScreenObject("UndoButton"));
    run.game().RunFor(0.4);
    EXPECT_EQ(run.game().Count("RotateStartEvent", {{"cell", 3}, {"type", "Undo"}}, before), 1u);
    EXPECT_EQ(run.referee().StepsCounter, 12);
    EXPECT_NEAR(Angle(run, 3), 0.0f, 1e-3f);
    EXPECT_FALSE(undo.interactable);

    // A greyed-out button does not sink under a finger either.
    engine::GameObject& object = undo.gameObject();
    const glm::vec2 at = object.GetComponent<engine::ScreenRect>()->ScreenRectangle().Center();
    run.game().world().input().PointerDown(0, at);
    run.game().Step(3);
    EXPECT_FALSE(
        object.transform().GetChild(0)->gameObject().GetComponent<engine::Image>()->enabled());
    run.game().world().input().PointerUp(0, at);
    run.game().Step();

    for (const bool control : {false, true}) {
        run.TurnAndWait(3);
        const std::size_t mark = run.game().LineCount();
        Press(run, control ? engine::Key::Z : engine::Key::U, control);
        run.game().RunFor(0.4);
        EXPECT_EQ(run.game().Count("RotateStartEvent", {{"type", "Undo"}}, mark), 1u) << control;
    }
    run.TurnAndWait(3);
    const std::size_t mark = run.game().LineCount();
    Press(run, engine::Key::Z);
    run.game().RunFor(0.4);
    EXPECT_EQ(run.game().Count("RotateStartEvent", {}, mark), 0u) << "Z alone undoes nothing";
}

// The restart of a running level: the pieces take no taps from the key on, and behind the
// covered screen the board, the water and the counters go back as after the dialog's restart;
// play starts again once the sky has cleared.
TEST(LevelControls, RestartWhileTheLevelRunsResetsBehindTheFadeLikeTheDialogsRestart) {
    LevelRun run("restart-running", SteppedLevel());
    ASSERT_TRUE(run.StartPlay());
    run.TurnAndWait(3);
    ASSERT_EQ(run.referee().StepsCounter, 11);
    const std::size_t before = run.game().LineCount();
    Press(run, engine::Key::R);
    EXPECT_FALSE(run.manager().gameRunning);
    run.TurnAndWait(2);
    EXPECT_EQ(run.game().Count("RotateStartEvent", {}, before), 0u);
    ASSERT_TRUE(run.game().RunUntilEvent("RestartEvent", {}, 3.0, before));
    EXPECT_GT(SceneController::Instance->FaderCanvasGroup->alpha, 0.999f);
    EXPECT_NEAR(Angle(run, 3), 0.0f, 1e-3f);
    EXPECT_EQ(run.referee().StepsCounter, 12);
    EXPECT_EQ(run.game().Count("StepTickEvent", {{"max", 12}, {"count", 12}}, before), 1u);
    ASSERT_TRUE(run.game().RunUntilEvent("SkyBecomeClear", {}, 10.0, before));
    EXPECT_TRUE(run.manager().gameRunning);
    run.TurnAndWait(1);
    run.TurnAndWait(3);
    ASSERT_TRUE(run.game().RunUntilEvent("WinGameEvent", {}, 10.0, before));
}

// The winning turn, then the restart while the water runs on to the exit: the win it brings
// during the fade belongs to the play thrown away. The referee's verdict comes, but the level
// shows no win, and play starts again after the fade.
TEST(LevelControls, AWinTheWaterBringsDuringTheRestartsFadeIsDropped) {
    const Json level = LevelRun::Row({90, 0, 90}, "Simple", 0, 0);
    // When the water reaches the exit after the turn, found in a first run: the game runs the
    // same way every time.
    double exitAfterTurn = 0.0;
    {
        LevelRun trial("restart-drops-win-trial", level);
        ASSERT_TRUE(trial.StartPlay());
        const double turned = trial.Time();
        trial.Turn(2);
        ASSERT_TRUE(trial.game().RunUntilEvent("ExitFoundEvent", {}, 10.0));
        exitAfterTurn = trial.Time() - turned;
    }
    LevelRun run("restart-drops-win", level);
    ASSERT_TRUE(run.StartPlay());
    run.Turn(2);
    run.game().RunFor(exitAfterTurn - 0.1);
    const std::size_t before = run.game().LineCount();
    Press(run, engine::Key::R);
    ASSERT_TRUE(run.game().RunUntilEvent("RestartEvent", {}, 3.0, before));
    ASSERT_LT(run.game().Find("ExitFoundEvent", {}, before), run.game().LineCount())
        << "the exit is reached during the fade";
    EXPECT_LT(run.game().Find("WinGameEvent", {}, before),
              run.game().Find("RestartEvent", {}, before));
    ASSERT_TRUE(run.game().RunUntilEvent("SkyBecomeClear", {}, 10.0, before));
    run.game().RunFor(1.0);
    EXPECT_EQ(run.game().Count("GameWinEvent", {}, before), 0u);
    EXPECT_FALSE(run.manager().WinGame());
    EXPECT_TRUE(run.manager().gameRunning);
}

// The hint names a piece of the fewest-turns way from the board as it stands and lights it
// until it is turned; the next hint names the other piece.
TEST(LevelControls, TheHintLightsTheNextPieceToTurnUntilItIsTurned) {
    LevelRun run("hint", SteppedLevel());
    ASSERT_TRUE(run.StartPlay());
    const std::size_t before = run.game().LineCount();
    ASSERT_TRUE(run.TapScreenObject("HintButton"));
    ASSERT_EQ(run.game().Count("HintShown", {{"cell", 1}, {"turns", 2}}, before), 1u)
        << "the piece the water meets first";
    auto& glow = *run.ShapeAt(1)->meshFilter->gameObject().GetComponent<ShapeTutorialAnimator>();
    EXPECT_TRUE(glow.pulseTask.Running());
    run.TurnAndWait(1);
    EXPECT_FALSE(glow.pulseTask.Running());
    Press(run, engine::Key::H);
    EXPECT_EQ(run.game().Count("HintShown", {{"cell", 3}, {"turns", 1}}, before), 1u);
}

// No way wins from here: with fewer turns left than the fewest that win, or with a fixed piece
// across the way. The hint's panel says so, and its restart starts the level again.
TEST(LevelControls, WhenNoWayWinsFromHereTheHintSaysSoAndOffersARestart) {
    Json fixed = LevelRun::Row({90, 90}, "Simple", 0, 0);
    fixed["LevelGrid"][2]["ShapeType"] = "StraightFixed";
    fixed["LevelGrid"][2]["Rotation"] = {0, 0, 0};
    const struct {
        const char* name;
        Json level;
    } cases[] = {{"too-few-turns", SteppedLevel(1)}, {"fixed-across", fixed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelRun run(std::string("hint-no-way-") + c.name, c.level);
        ASSERT_TRUE(run.StartPlay());
        const std::size_t before = run.game().LineCount();
        Press(run, engine::Key::H);
        EXPECT_EQ(run.game().Count("HintShown", {}, before), 0u);
        EXPECT_EQ(run.game().Count("HintNoWay", {{"text", LevelHint::kNoWayKey}}, before), 1u);
        engine::GameObject* panel = run.game().world().Find("HintPanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(run.game().world().Find("Reason")->GetComponent<engine::ScreenText>()->text,
                  "No way to the exit from here");
        ASSERT_TRUE(run.TapScreenObject("HintRestartButton"));
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_TRUE(run.game().RunUntilEvent("RestartEvent", {}, 3.0, before));
    }
}

}  // namespace
}  // namespace aqueduct::testing_rules
