// The press feel and the activity of the level screen's buttons.
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "game/device/PowerManager.h"
#include "game/menu/ButtonUI.h"
#include "game/rules/ExtraStepsPanel.h"
#include "game/rules/GameModeManager.h"
#include "support/LevelRun.h"

namespace aqueduct::testing_rules {
namespace {

// A finger held on a screen button for a few frames, then slid off and lifted elsewhere (so the
// button's action does not run): the press counts as activity and shows the pressed picture.
void ExpectPressFeel(LevelRun& run, const std::string& name) {
    SCOPED_TRACE(name);
    engine::World& world = run.game().world();
    engine::GameObject* button = world.Find(name);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetComponent<ButtonUI>(), nullptr);
    engine::GameObject& pressedPicture = button->transform().GetChild(0)->gameObject();
    auto* pressed = pressedPicture.GetComponent<engine::Image>();
    ASSERT_NE(pressed, nullptr);

    PowerManager::Instance->DeepIdle();
    const glm::vec2 at = button->GetComponent<engine::ScreenRect>()->ScreenRectangle().Center();
    world.input().PointerDown(0, at);
    run.game().Step(6);
    EXPECT_EQ(world.app().targetFrameRate, PowerManager::kActiveFrameRate);
    EXPECT_TRUE(pressed->enabled());
    EXPECT_GT(pressed->color.a, 0.0f);
    EXPECT_LT(button->GetComponent<engine::Image>()->color.a, 0.9f);

    world.input().PointerMove(0, {1.0f, 1.0f});
    run.game().Step();
    world.input().PointerUp(0, {1.0f, 1.0f});
    run.game().RunFor(1.0);
    EXPECT_FALSE(pressed->enabled());
}

// The level's back button and tools, both choices of the extra-turns offer and the buttons of
// the game-over dialog.
TEST(ScreenButtonPress, EveryButtonOfTheLevelScreenCountsAsActivityAndLooksPressed) {
    LevelRun run("press-feel", LevelRun::Row({0, 90, 0, 90}, "LimitedSteps", 11, 0));
    ASSERT_TRUE(run.StartPlay());
    ASSERT_TRUE(run.game().RunUntilFaded());
    run.game().RunFor(1.0);  // the back button fades in after the camera's flight
    ExpectPressFeel(run, "BackToMenuButton");
    ExpectPressFeel(run, "RestartLevelButton");
    ExpectPressFeel(run, "HintButton");

    run.TurnAndWait(1);
    ASSERT_TRUE(run.referee().videoPanel->activeInHierarchy());
    run.game().RunFor(ExtraStepsPanel::kDeafSeconds);  // the offer takes no presses at first
    ExpectPressFeel(run, "VideoGetStepsButton");
    ExpectPressFeel(run, "NoPlayVideoButton");
    ASSERT_TRUE(run.TapOfferChoice("VideoGetStepsButton"));
    EXPECT_EQ(run.referee().StepsCounter, 15);
    ExpectPressFeel(run, "UndoButton");

    run.TurnAndWait(3);
    ASSERT_TRUE(run.game().RunUntilEvent("WinGameEvent"));
    ASSERT_TRUE(run.AwaitDialogButtons());
    ExpectPressFeel(run, "NextButton");
    ExpectPressFeel(run, "RestartButton");
    ExpectPressFeel(run, "ContinueButton");
}

}  // namespace
}  // namespace aqueduct::testing_rules
