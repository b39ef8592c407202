// Levels won and lost in each game mode, through the built level scene.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/flow/GameManager.h"
#include "game/rules/ExtraStepsPanel.h"
#include "game/rules/GameModeManager.h"
#include "game/rules/GameOverDialog.h"
#include "game/water/ConnectionManager.h"
#include "support/LevelRun.h"

namespace aqueduct::testing_rules {
namespace {

using Json = nlohmann::ordered_json;

// Cells of a one-row level: 0 is the source, 1 .. n the pieces, n + 1 the exit.
constexpr int kFirstPiece = 1;

TEST(GameModeLevel, ATurnLimitedLevelSolvedWithTurnsToSpareIsWonWithThreeStars) {
    LevelRun run("steps-won", LevelRun::Row({0, 90, 0, 90}, "LimitedSteps", 12, 0));
    ASSERT_TRUE(run.StartPlay());
    run.TurnAndWait(kFirstPiece);
    run.TurnAndWait(kFirstPiece + 2);
    engine::GameObject& offer = *run.referee().videoPanel;
    EXPECT_TRUE(offer.activeSelf()) << "the winning turn left ten";
    ASSERT_TRUE(run.game().RunUntilEvent("WinGameEvent"));
    EXPECT_FALSE(offer.activeSelf()) << "no offer of turns over a won level";
    const Json& win = run.game().Lines()[run.game().Find("WinGameEvent")];
    EXPECT_EQ(win["mode"], "LimitedSteps");
    EXPECT_EQ(win["stars"], 3);
    EXPECT_EQ(run.game().Count("StepTickEvent", {{"max", 12}, {"count", 10}}), 1u);
    // The win announced, then the dialog asked for (its interstitial request), then the save,
    // with the rating the win line carries.
    const std::size_t won = run.game().Find("WinGameEvent");
    const std::size_t announced = run.game().Find("GameWinEvent", {}, won);
    const std::size_t saved = run.game().Find("SaveWritten", {}, won);
    ASSERT_LT(saved, run.game().LineCount());
    EXPECT_LT(announced, saved);
    EXPECT_LT(run.game().Find("AdCommand", {}, announced), saved);
    EXPECT_NE(run.game().Lines()[saved]["chapters"].get<std::string>().find("\"LevelsState\":[3,"),
              std::string::npos);
    run.game().RunFor(2.0);
    EXPECT_EQ(run.game().Count("GameOverEvent"), 0u);
    EXPECT_EQ(run.game().Count("GameWinEvent"), 1u);
    EXPECT_FALSE(run.manager().gameRunning);
    EXPECT_TRUE(run.manager().WinGame());
}

TEST(GameModeLevel, ATurnLimitedLevelWithTooFewTurnsIsLostAndShowsTheLossPanel) {
    LevelRun run("steps-lost", LevelRun::Row({0, 90, 0, 90}, "LimitedSteps", 1, 0));
    ASSERT_TRUE(run.StartPlay());
    const glm::vec2 winPosition = run.dialog().originalPosition;
    run.TurnAndWait(kFirstPiece);
    EXPECT_TRUE(run.referee().videoPanel->activeSelf());
    ASSERT_TRUE(run.game().RunUntilEvent("GameOverEvent"));
    EXPECT_FALSE(run.referee().videoPanel->activeSelf()) << "nor over a lost one";
    EXPECT_EQ(run.game().Count("GameLooseEvent"), 1u);
    EXPECT_FALSE(run.manager().gameRunning);
    // The loss comes once the fills of the turned piece have ended.
    EXPECT_EQ(ConnectionManager::Instance->waterAnimsCounter, 0);
    run.game().RunFor(3.0);
    EXPECT_EQ(run.game().Count("WinGameEvent"), 0u);
    EXPECT_EQ(run.game().Count("SaveWritten"), 0u);
    GameOverDialog& dialog = run.dialog();
    EXPECT_EQ(dialog.title->text, "Level failed");
    EXPECT_FALSE(dialog.starsBg->activeSelf());
    EXPECT_EQ(dialog.rectTransform->offset, winPosition + glm::vec2(0.0f, 100.0f));
    EXPECT_FALSE(run.manager().WinGame());
}

// A tee whose stem opens off the board: once turned, the water runs through it to the exit, but
// the stem keeps pouring, and with the turns spent the level is lost when the last fill ends.
TEST(GameModeLevel, ATurnLimitedLevelIsLostWhenAWaterfallStillPoursAsTheLastFillEnds) {
    Json level = LevelRun::Row({0, 90}, "LimitedSteps", 1, 0);
    level["LevelGrid"][1] = LevelRun::Entry(0, 0, 0, "Tee");
    LevelRun run("steps-waterfall", level);
    ASSERT_TRUE(run.StartPlay());
    run.TurnAndWait(kFirstPiece);
    ASSERT_TRUE(run.game().RunUntilEvent("GameOverEvent"));
    const std::size_t exitFound = run.game().Find("ExitFoundEvent");
    ASSERT_LT(exitFound, run.game().LineCount());
    EXPECT_LT(exitFound, run.game().Find("GameOverEvent"));
    EXPECT_GE(run.referee().waterMultiplier, 1);
    run.game().RunFor(2.0);
    EXPECT_EQ(run.game().Count("WinGameEvent"), 0u);
}

TEST(GameModeLevel, TheExtraStepsOfferComesAtTenTurnsOrFewerAndStaysAwayOnceDeclined) {
    LevelRun run("steps-offer", LevelRun::Row({0, 90, 0, 90}, "LimitedSteps", 12, 0));
    ASSERT_TRUE(run.StartPlay());
    engine::GameObject& panel = *run.referee().videoPanel;
    const int spinning = kFirstPiece + 2;  // no water reaches it while the first piece is closed
    run.TurnAndWait(spinning);
    EXPECT_FALSE(panel.activeSelf());
    run.TurnAndWait(spinning);
    EXPECT_EQ(run.referee().StepsCounter, 10);
    EXPECT_TRUE(panel.activeSelf());

    ASSERT_TRUE(run.TapOfferChoice("VideoGetStepsButton"));
    EXPECT_EQ(run.referee().StepsCounter, 15);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(run.game().Count("StepTickEvent", {{"max", 12}, {"count", 15}}), 1u);
    for (int turn = 0; turn < 4; ++turn)
        run.TurnAndWait(spinning);
    EXPECT_EQ(run.referee().StepsCounter, 11);
    EXPECT_FALSE(panel.activeSelf());
    run.TurnAndWait(spinning);
    EXPECT_TRUE(panel.activeSelf());

    ASSERT_TRUE(run.TapOfferChoice("NoPlayVideoButton"));
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(run.referee().noNum, 1);
    EXPECT_EQ(run.game().world().prefs().GetInt("NoNum", -1), 1);
    run.TurnAndWait(spinning);
    run.TurnAndWait(spinning);
    EXPECT_EQ(run.referee().StepsCounter, 8);
    EXPECT_FALSE(panel.activeSelf());
}

// For its first moments the offer takes no press, so a tap meant for a piece lands on nothing;
// then its choices and their keys work. Its lines say what it gives and what taking it costs.
TEST(GameModeLevel, TheExtraStepsOfferIgnoresItsFirstMomentsAndSaysWhatItOffers) {
    LevelRun run("offer-deaf", LevelRun::Row({0, 90, 0, 90}, "LimitedSteps", 11, 0));
    ASSERT_TRUE(run.StartPlay());
    run.Turn(kFirstPiece + 1);
    engine::GameObject& panel = *run.referee().videoPanel;
    ASSERT_TRUE(run.game().RunUntil([&] { return panel.activeSelf(); }, 1.0));
    ASSERT_TRUE(run.TapScreenObject("VideoGetStepsButton"));
    run.game().world().input().KeyUp(engine::Key::Enter);
    run.game().Step();
    EXPECT_EQ(run.referee().StepsCounter, 10);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(run.game().world().Find("Offer")->GetComponent<engine::ScreenText>()->text,
              "Five more turns?");
    EXPECT_EQ(run.game().world().Find("Rule")->GetComponent<engine::ScreenText>()->text,
              "Taking them caps the win at one star.");

    run.game().RunFor(ExtraStepsPanel::kDeafSeconds);
    ASSERT_TRUE(run.TapScreenObject("VideoGetStepsButton"));
    EXPECT_EQ(run.referee().StepsCounter, 15);
    EXPECT_FALSE(panel.activeSelf());
}

// The keys of the offer: the one pressed without a thought keeps playing, and the extra turns
// are taken only by moving to them first. A level that needed two more turns, won after Enter,
// keeps its stars.
TEST(GameModeLevel, TheOffersReflexKeysKeepPlayingAndOnlyAChosenFocusTakesTheTurns) {
    using engine::Key;
    const struct {
        const char* name;
        std::vector<Key> keys;
        int stepsAfter;
    } cases[] = {{"Enter", {Key::Enter}, 10},
                 {"Space", {Key::Space}, 10},
                 {"N", {Key::N}, 10},
                 {"Left then Enter", {Key::Left, Key::Enter}, 15},
                 {"Left, Right, Enter", {Key::Left, Key::Right, Key::Enter}, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelRun run("offer-keys", LevelRun::Row({0, 90, 0, 90}, "LimitedSteps", 11, 0));
        ASSERT_TRUE(run.StartPlay());
        run.Turn(kFirstPiece);
        engine::GameObject& panel = *run.referee().videoPanel;
        ASSERT_TRUE(run.game().RunUntil([&] { return panel.activeSelf(); }, 1.0));
        run.game().RunFor(ExtraStepsPanel::kDeafSeconds + 0.1);
        for (Key key : c.keys) {
            run.game().world().input().KeyUp(key);
            run.game().Step();
        }
        EXPECT_FALSE(panel.activeSelf());
        EXPECT_EQ(run.referee().StepsCounter, c.stepsAfter);
        run.TurnAndWait(kFirstPiece + 2);
        ASSERT_TRUE(run.game().RunUntilEvent("WinGameEvent"));
        // Nine turns left is three stars; the extra turns cap the win at one.
        EXPECT_EQ(run.referee().GetLevelState(),
                  c.stepsAfter == 15 ? LevelStateEnum::OneStar : LevelStateEnum::ThreeStars);
    }
}

// The extra turns are free: a win after taking them earns one star at most, though fourteen
// turns are left; after a restart the level is rated as usual again.
TEST(GameModeLevel, AWinAfterTakingTheExtraTurnsEarnsOneStarUntilTheLevelRestarts) {
    LevelRun run("offer-one-star", LevelRun::Row({0, 90, 0, 90}, "LimitedSteps", 11, 0));
    ASSERT_TRUE(run.StartPlay());
    run.TurnAndWait(kFirstPiece);
    ASSERT_TRUE(run.TapOfferChoice("VideoGetStepsButton"));
    run.TurnAndWait(kFirstPiece + 2);
    ASSERT_TRUE(run.game().RunUntilEvent("WinGameEvent"));
    EXPECT_EQ(run.referee().StepsCounter, 14);
    EXPECT_EQ(run.game().Lines()[run.game().Find("WinGameEvent")]["stars"], 1);

    ASSERT_TRUE(run.TapDialogButton("RestartButton"));
    const std::size_t before = run.game().LineCount();
    ASSERT_TRUE(run.game().RunUntilEvent("SkyBecomeClear", {}, 10.0, before));
    run.TurnAndWait(kFirstPiece);
    ASSERT_TRUE(run.TapOfferChoice("NoPlayVideoButton"));
    run.TurnAndWait(kFirstPiece + 2);
    ASSERT_TRUE(run.game().RunUntilEvent("WinGameEvent", {}, 10.0, before));
    EXPECT_EQ(run.game().Lines()[run.game().Find("WinGameEvent", {}, before)]["stars"], 3);
}

TEST(GameModeLevel, AWaterLimitedLevelLeftPouringTicksEveryHalfSecondAndIsDrainedWhenDry) {
    LevelRun run("water-dry", LevelRun::Row({0, 90, 90}, "LimitedWater", 0, 12));
    ASSERT_TRUE(run.StartPlay());
    ASSERT_TRUE(run.game().RunUntilEvent("GameOverEvent", {}, 20.0));
    std::vector<double> times;
    std::vector<int> counts;
    for (const Json& line : run.game().Lines())
        if (line["event"] == "WaterTickEvent") {
            times.push_back(line["t"].get<double>());
            counts.push_back(line["count"].get<int>());
            EXPECT_EQ(line["max"], 12);
        }
    ASSERT_EQ(counts.size(), 12u);
    for (std::size_t i = 0; i < counts.size(); ++i)
        EXPECT_EQ(counts[i], 11 - static_cast<int>(i));
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], 0.5, 0.02);
    const Json& over = run.game().Lines()[run.game().Find("GameOverEvent")];
    EXPECT_DOUBLE_EQ(over["t"].get<double>(), times.back());
    // The drain stops the waterfall at once.
    EXPECT_LT(run.game().Find("WaterFallTurnOffEvent", {}, run.game().Find("GameOverEvent")),
              run.game().LineCount());
    EXPECT_EQ(run.referee().waterMultiplier, 0);
    run.game().RunFor(2.0);
    EXPECT_EQ(run.game().Count("WaterTickEvent"), 12u);
    EXPECT_EQ(run.game().Count("WinGameEvent"), 0u);
}

TEST(GameModeLevel, AWaterLimitedLevelIsWonWhenTheExitHoldsWaterAndNothingPours) {
    LevelRun run("water-won", LevelRun::Row({0, 90, 90}, "LimitedWater", 0, 12));
    ASSERT_TRUE(run.StartPlay());
    ASSERT_TRUE(run.game().RunUntilEvent("WaterTickEvent"));
    run.Turn(kFirstPiece);
    ASSERT_TRUE(run.game().RunUntilEvent("WinGameEvent"));
    const Json& win = run.game().Lines()[run.game().Find("WinGameEvent")];
    EXPECT_EQ(win["mode"], "LimitedWater");
    EXPECT_EQ(win["stars"], static_cast<int>(run.referee().GetLevelState()));
    EXPECT_GE(run.referee().WaterCounter, 5);
    EXPECT_EQ(win["stars"], 3);
    EXPECT_EQ(run.game().Count("GameOverEvent"), 0u);
}

// The exit is reached by the exit piece's own fill, so a level without limits is won once the
// fills have ended, not at the moment the exit is found.
TEST(GameModeLevel, ALevelWithoutLimitsIsWonOnceTheFillsHaveEnded) {
    LevelRun run("simple-won", LevelRun::Row({0, 90}, "Simple", 0, 0));
    ASSERT_TRUE(run.StartPlay());
    run.Turn(kFirstPiece);
    ASSERT_TRUE(run.game().RunUntilEvent("ExitFoundEvent"));
    EXPECT_GT(ConnectionManager::Instance->waterAnimsCounter, 0);
    EXPECT_EQ(run.game().Count("WinGameEvent"), 0u);
    ASSERT_TRUE(run.game().RunUntilEvent("WinGameEvent"));
    EXPECT_EQ(ConnectionManager::Instance->waterAnimsCounter, 0);
    const Json& win = run.game().Lines()[run.game().Find("WinGameEvent")];
    EXPECT_EQ(win["mode"], "Simple");
    EXPECT_EQ(win["stars"], 0);
    EXPECT_GT(win["frame"].get<int>(),
              run.game().Lines()[run.game().Find("ExitFoundEvent")]["frame"].get<int>());
}

TEST(GameModeLevel, ALevelWithoutLimitsIsNotWonWhenTheExitLosesItsWaterBeforeTheFillsEnd) {
    LevelRun run("simple-lost-exit", LevelRun::Row({0, 90}, "Simple", 0, 0));
    ASSERT_TRUE(run.StartPlay());
    run.Turn(kFirstPiece);
    ASSERT_TRUE(run.game().RunUntilEvent("ExitFoundEvent"));
    run.Turn(kFirstPiece + 1);  // cuts the path before the exit's fill has ended
    ASSERT_TRUE(run.game().RunUntilEvent("ExitLostEvent"));
    run.game().RunFor(3.0);
    EXPECT_EQ(run.game().Count("WinGameEvent"), 0u);
    run.TurnAndWait(kFirstPiece + 1);
    ASSERT_TRUE(run.game().RunUntilEvent("WinGameEvent"));
    EXPECT_EQ(run.game().Count("WinGameEvent"), 1u);
}

}  // namespace
}  // namespace aqueduct::testing_rules
