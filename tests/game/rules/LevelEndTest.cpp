// Tests of the level's end: restart, the dialog, the last level of a chapter.

#include <array>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenText.h"
#include "game/board/Shape.h"
#include "game/board/Style.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/SceneController.h"
#include "game/progress/SaveManager.h"
#include "game/rules/GameModeManager.h"
#include "game/rules/GameOverDialog.h"
#include "support/LevelRun.h"

namespace aqueduct::testing_rules {
namespace {

using Json = nlohmann::ordered_json;

Json SteppedLevel(int steps = 12) {
    return LevelRun::Row({0, 90, 0, 90}, "LimitedSteps", steps, 0);
}

constexpr engine::Key kNextKeys[] = {engine::Key::N, engine::Key::Enter};

void Solve(LevelRun& run) {
    run.TurnAndWait(1);
    run.TurnAndWait(3);
}

bool ButtonsReady(GameOverDialog& dialog) {
    for (const auto& button : dialog.buttons)
        if (!button || !button->interactable)
            return false;
    return !dialog.buttons.empty();
}

float FaderAlpha() {
    return SceneController::Instance->FaderCanvasGroup->alpha;
}

TEST(LevelEnd, RestartFadesOutResetsBoardWaterAndCountersFadesInAndClearsTheWinOnlyAtTheEnd) {
    LevelRun run("restart", SteppedLevel());
    ASSERT_TRUE(run.StartPlay());
    Solve(run);
    ASSERT_TRUE(run.game().RunUntilEvent("WinGameEvent"));
    ASSERT_TRUE(run.game().RunUntil([&] { return ButtonsReady(run.dialog()); }, 10.0));
    EXPECT_EQ(run.dialog().title->text, "Well done!");

    const std::size_t before = run.game().LineCount();
    ASSERT_TRUE(run.TapScreenObject("RestartButton"));
    EXPECT_FALSE(ButtonsReady(run.dialog()));
    std::optional<double> restartAt, fadedInAt, winClearedAt;
    bool coveredAtRestart = false, winHeldAtRestart = false;
    ASSERT_TRUE(run.game().RunUntil(
        [&] {
            if (!restartAt &&
                run.game().Find("RestartEvent", {}, before) < run.game().LineCount()) {
                restartAt = run.Time();
                coveredAtRestart = FaderAlpha() > 0.999f;
                winHeldAtRestart = run.manager().WinGame();
            }
            if (restartAt && !fadedInAt && FaderAlpha() == 0.0f)
                fadedInAt = run.Time();
            if (!winClearedAt && !run.manager().WinGame())
                winClearedAt = run.Time();
            return winClearedAt.has_value();
        },
        10.0));
    ASSERT_TRUE(restartAt && fadedInAt);
    EXPECT_TRUE(coveredAtRestart);
    EXPECT_TRUE(winHeldAtRestart);
    EXPECT_NEAR(*fadedInAt - *restartAt, 0.5 + 1.0, 0.1);
    EXPECT_NEAR(*winClearedAt, *fadedInAt, 0.02);

    // Behind the cover: pieces back at their level turns, counters at their allowance.
    EXPECT_EQ(run.game().Count("StepTickEvent", {{"max", 12}, {"count", 12}}, before), 1u);
    EXPECT_EQ(run.referee().StepsCounter, 12);
    EXPECT_FALSE(run.referee().exitFound);
    EXPECT_NEAR(run.ShapeAt(1)->transform().localEulerAngles().y, 0.0f, 1e-3f);

    // Nothing is decided until the sky clears again; then the level plays as before.
    EXPECT_EQ(run.game().Count("WinGameEvent"), 1u);
    ASSERT_TRUE(run.game().RunUntilEvent("SkyBecomeClear", {}, 10.0, before));
    EXPECT_TRUE(run.manager().gameRunning);
    Solve(run);
    ASSERT_TRUE(run.game().RunUntilEvent("WinGameEvent", {}, 10.0, before));
}

TEST(LevelEnd, RestartIsRefusedWhileTheLevelRuns) {
    LevelRun run("restart-refused", SteppedLevel());
    ASSERT_TRUE(run.StartPlay());
    run.manager().OnClickRestart();
    run.game().RunFor(2.0);
    EXPECT_EQ(run.game().Count("RestartEvent"), 0u);
    EXPECT_EQ(FaderAlpha(), 0.0f);
}

// The last level of a chapter: the panel waits three times the dialog delay, and the stars pop
// in one star duration after it, one after another.
TEST(LevelEnd, TheLastLevelOfAChapterShowsThePanelLaterAndItsStarsOneByOne) {
    const Json chapters = {
        {"Chapters",
         {{{"name", "One"}, {"levelsCount", 1}, {"finalLevelCameraPos", {0, 14, -10}}},
          {{"name", "Two"}, {"levelsCount", 1}, {"finalLevelCameraPos", {0, 14, -10}}}}}};
    LevelRun run("last-level", SteppedLevel(), chapters);
    ASSERT_TRUE(run.StartPlay());
    Solve(run);
    ASSERT_TRUE(run.game().RunUntilEvent("WinGameEvent"));
    const double won = run.Time();
    const float delay = Style::Asset().dialogDelay;
    const float starTime = Style::Asset().singleStarAnimDuration;

    GameOverDialog& dialog = run.dialog();
    EXPECT_EQ(dialog.starsCount, 3);
    EXPECT_EQ(dialog.chapterAndLevel->text.substr(0, 4), "I - ");
    std::optional<double> shownAt;
    std::array<std::optional<double>, 3> starAt;
    ASSERT_TRUE(run.game().RunUntil(
        [&] {
            if (!shownAt && dialog.animator->currentState() == "show")
                shownAt = run.Time();
            for (int i = 0; i < 3; ++i) {
                auto* image = dialog.starsBg->transform()
                                  .GetChild(static_cast<std::size_t>(i))
                                  ->gameObject()
                                  .GetComponent<engine::Image>();
                if (!starAt[i] && image->enabled())
                    starAt[i] = run.Time();
            }
            return starAt[2].has_value();
        },
        10.0));
    ASSERT_TRUE(shownAt);
    const double frame = 1.0 / 60.0;
    EXPECT_NEAR(*shownAt - won, 3.0 * delay, 2.0 * frame);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(*starAt[i] - won, 3.0 * delay + (i + 1) * starTime, 3.0 * frame)
            << "star " << i;

    // Continuing from the last level of a chapter opens the menu on the next chapter.
    ASSERT_TRUE(run.game().RunUntil([&] { return ButtonsReady(dialog); }, 10.0));
    ASSERT_TRUE(run.TapScreenObject("ContinueButton"));
    EXPECT_EQ(SaveManager::Instance->CurrentChapterNum(), 1);
    EXPECT_TRUE(run.game().RunUntilEvent("SceneLoaded", {{"scene", "Menu"}}, 10.0));
}

Json ThreeOneLevelChapters() {
    Json chapters = Json::array();
    for (const char* name : {"One", "Two", "Three"})
        chapters.push_back(
            {{"name", name}, {"levelsCount", 1}, {"finalLevelCameraPos", {0, 14, -10}}});
    return {{"Chapters", chapters}};
}

void PressBackKey(LevelRun& run) {
    run.game().world().input().KeyUp(engine::Key::Escape);
    run.game().Step();
}

// Continue and then the back key (twice) on a chapter's last level: the level is left once and
// the menu opens on the next chapter, not the one after it.
TEST(LevelEnd, ContinueFollowedByTheBackKeyLeavesTheLevelOnceAndOpensTheNextChapter) {
    LevelRun run("continue-then-back", SteppedLevel(), ThreeOneLevelChapters());
    ASSERT_TRUE(run.StartPlay());
    Solve(run);
    ASSERT_TRUE(run.game().RunUntilEvent("WinGameEvent"));
    const std::size_t before = run.game().LineCount();
    ASSERT_TRUE(run.TapDialogButton("ContinueButton"));
    PressBackKey(run);
    run.game().RunFor(0.3);
    PressBackKey(run);
    ASSERT_TRUE(run.game().RunUntilEvent("MenuLoadedEvent", {}, 10.0, before));
    run.game().RunFor(2.0);
    EXPECT_EQ(SaveManager::Instance->CurrentChapterNum(), 1);
    EXPECT_EQ(run.game().world().prefs().GetInt("chapter", -1), 1);
    EXPECT_EQ(run.game().Count("BeforeSceneUnload", {{"scene", "LevelScene"}}, before), 1u);
    EXPECT_EQ(run.game().Count("MenuLoadedEvent", {}, before), 1u);
}

// The back key during a restart would ask for a switch the scene controller drops (it fades),
// after moving the chapter on: it is refused, and once the restart is over it leaves as usual.
TEST(LevelEnd, TheBackKeyDuringARestartIsRefusedAndWorksOnceTheRestartIsOver) {
    LevelRun run("back-during-restart", SteppedLevel(), ThreeOneLevelChapters());
    ASSERT_TRUE(run.StartPlay());
    Solve(run);
    ASSERT_TRUE(run.game().RunUntilEvent("WinGameEvent"));
    ASSERT_TRUE(run.TapDialogButton("RestartButton"));
    const std::size_t before = run.game().LineCount();
    PressBackKey(run);
    ASSERT_TRUE(run.game().RunUntilEvent("SkyBecomeClear", {}, 10.0, before));
    ASSERT_TRUE(run.game().RunUntilFaded());
    EXPECT_EQ(SaveManager::Instance->CurrentChapterNum(), 0);
    EXPECT_EQ(run.game().Count("BeforeSceneUnload", {}, before), 0u);

    PressBackKey(run);
    ASSERT_TRUE(run.game().RunUntilEvent("MenuLoadedEvent", {}, 10.0, before));
    EXPECT_EQ(SaveManager::Instance->CurrentChapterNum(), 1);
}

// The first star pops in while the panel still flies in, when its buttons take no presses yet;
// a restart tapped once they do, with the other stars still to come, stops them and hides the
// ones shown.
TEST(LevelEnd, RestartWhileTheStarsPopInStopsThemAndHidesTheOnesShown) {
    LevelRun run("restart-stars", SteppedLevel());
    ASSERT_TRUE(run.StartPlay());
    Solve(run);
    ASSERT_TRUE(run.game().RunUntilEvent("WinGameEvent"));
    GameOverDialog& dialog = run.dialog();
    auto starImage = [&](int i) {
        return dialog.starsBg->transform()
            .GetChild(static_cast<std::size_t>(i))
            ->gameObject()
            .GetComponent<engine::Image>();
    };
    ASSERT_TRUE(run.game().RunUntil([&] { return starImage(0)->enabled(); }, 10.0));
    EXPECT_FALSE(ButtonsReady(dialog)) << "the panel is still flying in";
    ASSERT_TRUE(run.AwaitDialogButtons());
    ASSERT_EQ(dialog.starsCount, 3);
    ASSERT_TRUE(dialog.starsShowing());
    ASSERT_FALSE(starImage(2)->enabled()) << "the third star is still to come";
    const std::size_t before = run.game().LineCount();
    ASSERT_TRUE(run.TapScreenObject("RestartButton"));
    EXPECT_FALSE(dialog.starsShowing());
    EXPECT_TRUE(run.game().RunUntilEvent("RestartEvent", {}, 5.0, before));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(starImage(i)->enabled()) << "star " << i;
    EXPECT_EQ(dialog.animator->currentState(), "hide");
}

// Next level on the win dialog goes straight on through the ordinary loading path, past the
// menu: after a chapter's last level to the first level of the next chapter. Its key does the same.
TEST(LevelEnd, NextLevelGoesStraightToTheNextLevelOnItsButtonAndItsKeys) {
    for (const engine::Key* key :
         {static_cast<const engine::Key*>(nullptr), &kNextKeys[0], &kNextKeys[1]}) {
        SCOPED_TRACE(key ? static_cast<int>(*key) : -1);
        LevelRun run("next-level", SteppedLevel(), ThreeOneLevelChapters());
        ASSERT_TRUE(run.StartPlay());
        Solve(run);
        ASSERT_TRUE(run.game().RunUntilEvent("WinGameEvent"));
        ASSERT_TRUE(run.AwaitDialogButtons());
        const std::size_t before = run.game().LineCount();
        if (key) {
            run.game().world().input().KeyUp(*key);
            run.game().Step();
        } else {
            ASSERT_TRUE(run.TapScreenObject("NextButton"));
        }
        ASSERT_TRUE(run.game().RunUntilEvent("LevelSceneLoadedEvent", {}, 10.0, before));
        EXPECT_EQ(run.game().Count("MenuLoadedEvent", {}, before), 0u);
        EXPECT_EQ(SaveManager::Instance->CurrentChapterNum(), 1);
        EXPECT_EQ(LevelLoader::Instance->LevelNumber(), 0);
        EXPECT_TRUE(run.game().RunUntilEvent("SkyBecomeClear", {}, 20.0, before));
    }
}

// After the last level of the last chapter there is nowhere further: no next-level button, and
// its keys do nothing; a loss shows none either.
TEST(LevelEnd, TheLastLevelOfTheLastChapterAndALossShowNoNextLevel) {
    const Json oneLevel = {
        {"Chapters",
         {{{"name", "One"}, {"levelsCount", 1}, {"finalLevelCameraPos", {0, 14, -10}}}}}};
    {
        LevelRun run("no-next-level", SteppedLevel(), oneLevel);
        ASSERT_TRUE(run.StartPlay());
        Solve(run);
        ASSERT_TRUE(run.game().RunUntilEvent("WinGameEvent"));
        ASSERT_TRUE(run.AwaitDialogButtons());
        EXPECT_FALSE(run.dialog().nextButton->activeSelf());
        const std::size_t before = run.game().LineCount();
        run.game().world().input().KeyUp(engine::Key::Enter);
        run.game().RunFor(2.0);
        EXPECT_EQ(run.game().Count("BeforeSceneUnload", {}, before), 0u);
    }
    LevelRun lost("no-next-after-loss", SteppedLevel(1));
    ASSERT_TRUE(lost.StartPlay());
    lost.TurnAndWait(2);
    ASSERT_TRUE(lost.game().RunUntilEvent("GameOverEvent"));
    ASSERT_TRUE(lost.AwaitDialogButtons());
    EXPECT_FALSE(lost.dialog().nextButton->activeSelf());
}

std::string DialogLine(LevelRun& run, const char* name) {
    engine::Transform* line = run.dialog().gameObject().transform().Find("Content");
    line = line ? line->Find(name) : nullptr;
    if (!line || !line->gameObject().activeInHierarchy())
        return "(not shown)";
    return line->gameObject().GetComponent<engine::ScreenText>()->text;
}

// A lost level says why, and what to try; a won one says neither.
TEST(LevelEnd, ALossSaysWhatRanOutAndWhatToTry) {
    const struct {
        const char* mode;
        int steps, water;
        const char* reason;
    } cases[] = {{"LimitedSteps", 3, 0, "Out of turns"},
                 {"LimitedWater", 0, 4, "The water ran out"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        LevelRun run(std::string("loss-") + c.mode,
                     LevelRun::Row({0, 0, 0}, c.mode, c.steps, c.water));
        ASSERT_TRUE(run.StartPlay());
        for (int turn = 0; turn < c.steps; ++turn) {
            run.TurnAndWait(2);
            if (run.referee().videoPanel->activeSelf()) {
                ASSERT_TRUE(run.TapOfferChoice("NoPlayVideoButton"));
            }
        }
        ASSERT_TRUE(run.game().RunUntilEvent("GameLooseEvent", {}, 10.0));
        ASSERT_TRUE(run.AwaitDialogButtons());
        EXPECT_EQ(run.dialog().title->text, "Level failed");
        EXPECT_EQ(DialogLine(run, "Reason"), c.reason);
        EXPECT_EQ(DialogLine(run, "Advice"),
                  "Restart to try again,\nor ask the light bulb for a hint.");
        ASSERT_TRUE(run.TapDialogButton("RestartButton"));
        ASSERT_TRUE(run.game().RunUntil([&] { return run.manager().gameRunning; }, 10.0));
        EXPECT_EQ(DialogLine(run, "Reason"), "(not shown)");
    }
    LevelRun won("loss-none", SteppedLevel());
    ASSERT_TRUE(won.StartPlay());
    Solve(won);
    ASSERT_TRUE(won.AwaitDialogButtons());
    EXPECT_EQ(DialogLine(won, "Reason"), "(not shown)");
    EXPECT_EQ(DialogLine(won, "Advice"), "(not shown)");
}

}  // namespace
}  // namespace aqueduct::testing_rules
