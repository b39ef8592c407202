// Tests of LevelEnvironmentScript: makes a level's scenery react to the game.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/flow/GameManager.h"
#include "game/scenery/AnimatedEnvironment.h"
#include "game/scenery/LevelEnvironmentScript.h"
#include "support/TestWorld.h"

namespace aqueduct {
namespace {

// A scenery whose one animation slides a child from x = 0 to x = 1 in a second, beside a
// game manager whose events the test raises.
class LevelEnvironmentScriptTest : public testing::Test {
  protected:
    testing_support::TestWorld t;
    GameManager* game = nullptr;
    engine::Animation* slide = nullptr;
    engine::Transform* slider = nullptr;
    std::vector<std::string> calls;

    // Builds the scene and runs its first frame. The Animation component exists in both variants;
    // withAnimation only decides whether the script's list names it.
    LevelEnvironmentScript& Make(bool withAnimation) {
        game = &t.Create("GameManager").AddComponent<GameManager>();
        auto& root = t.Create("Scenery");
        slider = &t.Create("Slider", &root.transform()).transform();
        // The slider starts away from the clip's first value, so a rewind shows as 0 and a pose
        // left alone shows as 0.6.
        slider->localPosition.x = 0.6f;
        slide = &root.AddComponent<engine::Animation>();
        auto clip = std::make_shared<engine::AnimationClip>();
        // The track finds its target by name, so this must match the child created above.
        clip->tracks.push_back({"Slider", engine::AnimationClip::Property::PositionX,
                                engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f)});
        slide->clip = clip;
        auto& script = root.AddComponent<LevelEnvironmentScript>();
        if (withAnimation)
            script.animations.emplace_back(slide);
        // The three handlers write to one list, so a test can check the order of the reactions as
        // well as their number.
        script.onLevelPassed.Add(this, [this] { calls.push_back("passed"); });
        script.onLevelRestart.Add(this, [this] { calls.push_back("restart"); });
        script.onLevelLoose.Add(this, [this] { calls.push_back("loose"); });
        // The script's first frame has to run before a test raises events or reads the rewound
        // pose.
        t.Step();
        return script;
    }
};

TEST_F(LevelEnvironmentScriptTest, TheFirstFrameRewindsAndARestartBeforeAWinLeavesThePose) {
    LevelEnvironmentScript& script = Make(true);
    EXPECT_FLOAT_EQ(slider->localPosition.x, 0.0f);
    // A pose set by hand, different from the rewound 0, makes an unwanted rewind visible.
    slider->localPosition.x = 0.4f;
    game->RestartEvent.Invoke();
    EXPECT_FLOAT_EQ(slider->localPosition.x, 0.4f);
    // The loss comes before the win to show that it is passed on as well; only the win sets
    // wasPassed and starts the slide.
    game->GameLooseEvent.Invoke();
    game->GameWinEvent.Invoke();
    EXPECT_TRUE(script.wasPassed);
    t.Step(30);
    // Thirty steps are half a second, and the clip moves one unit a second, so x is near 0.5. The
    // tolerance of 0.05 allows about three frames.
    EXPECT_NEAR(slider->localPosition.x, 0.5f, 0.05f);
    game->RestartEvent.Invoke();
    // This restart follows a win, so unlike the first one it stops the animation and puts the
    // slider back at 0.
    EXPECT_FLOAT_EQ(slider->localPosition.x, 0.0f);
    EXPECT_FALSE(slide->isPlaying());
    // The first restart is in the list too: the script's own event is raised even when there is
    // nothing to rewind.
    EXPECT_EQ(calls, (std::vector<std::string>{"restart", "loose", "passed", "restart"}));
}

TEST_F(LevelEnvironmentScriptTest, SceneryWithoutAnimationsNeverReacts) {
    LevelEnvironmentScript& script = Make(false);
    // With an empty list even the first frame's rewind is left out, so the slider keeps its 0.6.
    EXPECT_FLOAT_EQ(slider->localPosition.x, 0.6f);
    game->GameWinEvent.Invoke();
    game->RestartEvent.Invoke();
    game->GameLooseEvent.Invoke();
    EXPECT_FALSE(script.wasPassed);
    // The script's own events stay silent as well, not just the animation.
    EXPECT_TRUE(calls.empty());
}

TEST_F(LevelEnvironmentScriptTest, AnAnimatedDecorationPlaysOnAWinAndRewindsOnEveryRestart) {
    game = &t.Create("GameManager").AddComponent<GameManager>();
    auto& tree = t.Create("Tree");
    auto& sway = tree.AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    // The clip turns the tree from 0 to 10 degrees in one second, so half a second of play gives
    // the 5 degrees checked below.
    clip->tracks.push_back({"", engine::AnimationClip::Property::EulerZ,
                            engine::Curve::Linear(0.0f, 0.0f, 1.0f, 10.0f)});
    sway.clip = clip;
    tree.AddComponent<AnimatedEnvironment>();
    t.Step();
    game->GameWinEvent.Invoke();
    t.Step(30);
    EXPECT_NEAR(tree.transform().localEulerAngles().z, 5.0f, 0.5f);
    game->GameLooseEvent.Invoke();
    // A loss does not stop a decoration that is already playing; the restart after it does.
    EXPECT_TRUE(sway.isPlaying());
    game->RestartEvent.Invoke();
    EXPECT_NEAR(tree.transform().localEulerAngles().z, 0.0f, 0.01f);
    EXPECT_FALSE(sway.isPlaying());
}

}  // namespace
}  // namespace aqueduct
