// Tests of the level scenery's reaction to wins, losses and restarts.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "game/board/AbstractShape.h"
#include "game/board/Tags.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"
#include "game/scenery/ConfettiController.h"
#include "game/scenery/LevelEnvironmentScript.h"
#include "game/scenery/SluvetEnvironment.h"
#include "game/water/WaterMeshAnim.h"
#include "support/LevelRun.h"

namespace aqueduct {
namespace {

using testing_rules::LevelRun;
using Json = nlohmann::ordered_json;

// The water in a decorative channel of the level's scenery, as a fraction of full.
float ChannelWater(LevelRun& run, const std::string& name) {
    // Each step of the chain may come up empty, and the next one is then skipped, so a scene
    // without the channel fails a check and does not crash the test.
    engine::GameObject* channel = run.game().world().Find(name);
    auto* decoration = channel ? channel->GetComponent<SluvetEnvironment>() : nullptr;
    AbstractShape* piece = decoration ? decoration->shape.get() : nullptr;
    WaterMeshAnim* surface = piece ? piece->RefWaterAnim.get() : nullptr;
    // -1 lies outside the range from empty to full, so a missing channel fails the checks for 0 as
    // well as those for 1.
    if (!surface)
        return -1.0f;
    // The larger of the two connector levels is taken, so a channel counts as empty only when both
    // of them are.
    return std::max(surface->GetWaterLevelForConnector(0), surface->GetWaterLevelForConnector(2));
}

// The dialog's restart button, as the player presses it.
bool Restart(LevelRun& run) {
    // The position is taken before the tap, so a RestartEvent printed by an earlier restart cannot
    // satisfy the wait. The result is false if the button cannot be tapped or the event does not
    // come within 5 seconds.
    const std::size_t before = run.game().LineCount();
    return run.TapDialogButton("RestartButton") &&
           run.game().RunUntilEvent("RestartEvent", {}, 5.0, before);
}

// A one-row level won by turning cell 1.
Json WonByOneTurn(const std::string& mode, int steps, int water) {
    // Cell 0 already lies right and cell 1 is a quarter turn off, so a single turn wins.
    return LevelRun::Row({0, 90}, mode, steps, water);
}

TEST(LevelScenery, TheFeedingChannelStandsFullAndTheOutflowFillsOnAWin) {
    LevelRun run("scenery-win", WonByOneTurn("Simple", 0, 0));
    ASSERT_TRUE(run.StartPlay());
    // The state before the win is checked first, so that the full outflow later is known to come
    // from the win.
    EXPECT_NEAR(ChannelWater(run, "Feeding1"), 1.0f, 0.01f);
    EXPECT_NEAR(ChannelWater(run, "Outflow1"), 0.0f, 0.01f);
    run.TurnAndWait(1);
    ASSERT_TRUE(run.game().RunUntilEvent("GameWinEvent", {}, 10.0));
    // The water needs time to run through the channel after the event, so the levels are read
    // three seconds later.
    run.game().RunFor(3.0);
    EXPECT_NEAR(ChannelWater(run, "Outflow1"), 1.0f, 0.01f);
    EXPECT_NEAR(ChannelWater(run, "Feeding1"), 1.0f, 0.01f);

    ASSERT_TRUE(Restart(run));
    run.game().RunFor(3.0);
    // The restart empties the outflow again but leaves the feeding channel full, as at the start
    // of the level.
    EXPECT_NEAR(ChannelWater(run, "Outflow1"), 0.0f, 0.01f);
    EXPECT_NEAR(ChannelWater(run, "Feeding1"), 1.0f, 0.01f);
}

// Turn-limited: one turn allowed and two needed. Water-limited: a waterfall pours until the
// allowance runs dry.
TEST(LevelScenery, OnlyRunningOutOfWaterDrainsTheChannels) {
    struct Case {
        const char* name;
        Json level;
        bool turnFirst;
        float feedingAfter;
    };
    const Case cases[] = {
        {"scenery-steps", LevelRun::Row({0, 0}, "LimitedSteps", 1, 0), true, 1.0f},
        {"scenery-water", LevelRun::Row({90, 0}, "LimitedWater", 0, 6), false, 0.0f},
    };
    for (const Case& c : cases) {
        LevelRun run(c.name, c.level);
        ASSERT_TRUE(run.StartPlay()) << c.name;
        // The single allowed turn is spent here, which ends the turn-limited level; the
        // water-limited one loses without any input.
        if (c.turnFirst)
            run.TurnAndWait(1);
        ASSERT_TRUE(run.game().RunUntilEvent("GameLooseEvent", {}, 20.0)) << c.name;
        // Draining takes time too. The same wait in the turn-limited case shows that the channels
        // are still full well after the loss.
        run.game().RunFor(3.0);
        EXPECT_NEAR(ChannelWater(run, "Feeding1"), c.feedingAfter, 0.01f) << c.name;
        EXPECT_NEAR(ChannelWater(run, "Feeding2"), c.feedingAfter, 0.01f) << c.name;
    }
}

TEST(LevelScenery, TheWindmillTurnsOnAWinAndIsRewoundOnlyByARestartAfterIt) {
    // With an allowance of one turn the same level can be lost by turning the wrong piece and then
    // won by turning the right one.
    LevelRun run("scenery-windmill", WonByOneTurn("LimitedSteps", 1, 0));
    ASSERT_TRUE(run.StartPlay());
    auto* scenery = run.game().world().FindComponent<LevelEnvironmentScript>();
    // These checks stop the test before the list's first entry is dereferenced below.
    ASSERT_NE(scenery, nullptr);
    ASSERT_FALSE(scenery->animations.empty());
    engine::Animation& windmill = *scenery->animations.front();
    EXPECT_FALSE(windmill.isPlaying());

    // A restart before any win leaves the sails where they are.
    engine::Transform& blades = *windmill.transform().Find("Blades");
    // The windmill is run by hand for half a second so that the sails stand at an angle that a
    // rewind would visibly change.
    windmill.Play();
    run.game().RunFor(0.5);
    windmill.Stop();
    const float turned = blades.localEulerAngles().z;
    // If the sails had hardly moved, the later comparison could not tell a rewind from no rewind.
    ASSERT_GT(turned, 1.0f);
    run.TurnAndWait(2);  // the one turn spent on the wrong piece: a loss
    ASSERT_TRUE(run.game().RunUntilEvent("GameLooseEvent", {}, 10.0));
    ASSERT_TRUE(Restart(run));
    // The loss did not mark the level as passed, so the restart has nothing to rewind and the
    // angle stays exactly as it was.
    EXPECT_FALSE(scenery->wasPassed);
    EXPECT_FLOAT_EQ(blades.localEulerAngles().z, turned);

    // The search starts at the RestartEvent, because the SkyBecomeClear of the first start is
    // already in the log and would end the wait at once.
    ASSERT_TRUE(
        run.game().RunUntilEvent("SkyBecomeClear", {}, 10.0, run.game().Find("RestartEvent")));
    ASSERT_TRUE(run.game().RunUntilFaded());  // the fader takes every touch while it fades in
    run.TurnAndWait(1);
    ASSERT_TRUE(run.game().RunUntilEvent("GameWinEvent", {}, 10.0));
    EXPECT_TRUE(windmill.isPlaying());
    run.game().RunFor(0.5);
    EXPECT_NE(blades.localEulerAngles().z, turned);
    // This time the level was won, so the restart stops the windmill and turns the sails back to
    // zero.
    ASSERT_TRUE(Restart(run));
    EXPECT_FALSE(windmill.isPlaying());
    EXPECT_NEAR(blades.localEulerAngles().z, 0.0f, 0.01f);
}

// The size of the first chapter decides whether its first level is also its last: with 1 it is,
// with 12 it is not.
Json Chapters(int levelsInFirst) {
    return {{"Chapters",
             {{{"name", "First"},
               {"levelsCount", levelsInFirst},
               {"finalLevelCameraPos", {0, 14, -10}}},
              {{"name", "Second"}, {"levelsCount", 12}, {"finalLevelCameraPos", {0, 14, -10}}}}}};
}

TEST(LevelScenery, ConfettiFliesOnlyAfterTheLastLevelOfAChapterAndIsClearedInTheMenu) {
    struct Case {
        const char* name;
        int levelsInFirst;
        bool confetti;
    };
    // Both cases play the same level in the same way and differ only in the chapter's length, so
    // that alone accounts for the confetti.
    for (const Case& c : {Case{"confetti-last", 1, true}, Case{"confetti-other", 12, false}}) {
        LevelRun run(c.name, WonByOneTurn("Simple", 0, 0), Chapters(c.levelsInFirst));
        // The level played from the menu, as a player reaches it after the first start.
        ASSERT_TRUE(run.StartPlay()) << c.name;
        LevelLoader::Instance->BackToMenu();
        ASSERT_TRUE(run.game().RunUntilEvent("MenuLoadedEvent", {}, 10.0));
        run.game().RunFor(2.0);  // the menu fades in
        LevelLoader::Instance->StartLevel(nullptr, 0, 0);
        // The first start has already printed the same loading and sky events, so the waits below
        // look only at lines from here on.
        const std::size_t started = run.game().LineCount();
        ASSERT_TRUE(run.game().RunUntilEvent("LevelSceneLoadedEvent", {}, 10.0, started));
        ASSERT_TRUE(run.game().RunUntilEvent("SkyBecomeClear", {}, 10.0, started));
        // The controller is looked up once the level has loaded again, not kept from the first
        // play.
        auto* controller = run.game().world().FindComponent<ConfettiController>();
        ASSERT_NE(controller, nullptr);
        engine::ParticleSystem& confetti = *controller->particleSystem;
        run.TurnAndWait(1);
        ASSERT_TRUE(run.game().RunUntilEvent("GameWinEvent", {}, 10.0, started)) << c.name;
        run.game().RunFor(0.5);
        // Comparing with the flag checks both directions: confetti must fly in the first case and
        // must not in the second.
        EXPECT_EQ(confetti.isPlaying(), c.confetti) << c.name;
        EXPECT_EQ(confetti.particleCount() > 0, c.confetti) << c.name;
        if (!c.confetti)
            continue;
        auto children = confetti.gameObject().GetComponentsInChildren<engine::ParticleSystem>();
        // There has to be more than one particle system, or the loops would not show that nested
        // ones start and stop with the controller's own.
        ASSERT_GT(children.size(), 1u);
        for (engine::ParticleSystem* child : children)
            EXPECT_TRUE(child->isPlaying());
        // The menu was already loaded once in this run, so the wait must start after the win to
        // catch the second MenuLoadedEvent.
        const std::size_t won = run.game().LineCount();
        LevelLoader::Instance->BackToMenu();
        ASSERT_TRUE(run.game().RunUntilEvent("MenuLoadedEvent", {}, 10.0, won));
        // The pointers gathered in the level are still read here, so these systems must outlive
        // the change to the menu. Each must have stopped and also have dropped the particles
        // already in the air.
        for (engine::ParticleSystem* child : children) {
            EXPECT_FALSE(child->isPlaying());
            EXPECT_EQ(child->particleCount(), 0);
        }
    }
}

// A chapter's last level opened straight away (here by the first start, as a level named on the
// command line or the daily puzzle is): its win celebrates as a level opened from the menu does,
// and a second win after a restart celebrates again.
TEST(LevelScenery, ConfettiCelebratesTheLastLevelOfAChapterHoweverItWasOpened) {
    LevelRun run("confetti-at-launch", WonByOneTurn("Simple", 0, 0), Chapters(1));
    ASSERT_TRUE(run.StartPlay());
    auto* controller = run.game().world().FindComponent<ConfettiController>();
    ASSERT_NE(controller, nullptr);
    engine::ParticleSystem& confetti = *controller->particleSystem;
    for (int win = 0; win < 2; ++win) {
        SCOPED_TRACE(win == 0 ? "first win" : "after a restart");
        const std::size_t before = run.game().LineCount();
        if (win == 1) {
            ASSERT_TRUE(run.TapDialogButton("RestartButton"));
            ASSERT_TRUE(run.game().RunUntilEvent("SkyBecomeClear", {}, 10.0, before));
            confetti.Stop(true, true);
        }
        EXPECT_FALSE(confetti.isPlaying());
        run.TurnAndWait(1);
        ASSERT_TRUE(run.game().RunUntilEvent("GameWinEvent", {}, 10.0, before));
        run.game().RunFor(0.5);
        EXPECT_TRUE(confetti.isPlaying());
        EXPECT_GT(confetti.particleCount(), 0);
    }
}

}  // namespace
}  // namespace aqueduct
