// Tests of SceneController: starts the game and switches between the content scenes.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenText.h"
#include "game/flow/SceneController.h"
#include "game/flow/SceneLoadingInProgressSlot.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

// Checks how scene switches look and wait: the loading text, the fade over the screen, and the
// slot through which other components add work to a switch. The fade and progress tests run on a
// whole game resting in its menu, reached by a second launch on the data of a first one. The slot
// test needs only a bare world and two helper components, and counts frames to tell whose task is
// awaited.
TEST(SceneController, TheLoadingTextScalesWholePercentsSoThatAnUnfinishedLoadReadsJustOver100) {
    const struct {
        float progress;
        // The expected texts fit a factor of 1.12 with rounding: 0.45 gives 50.4, shown as 50, and
        // 0.9 gives 100.8, shown as 101. Nothing caps the number at 100.
        const char* text;
    } cases[] = {
        {0.0f, "Loading 0"}, {0.45f, "Loading 50"}, {0.5f, "Loading 56"}, {0.9f, "Loading 101"}};
    for (const auto& c : cases)
        EXPECT_EQ(SceneController::LoadingText(c.progress), c.text) << c.progress;
}

class SettledGame : public testing::Test {
  protected:
    void SetUp() override {
        const auto dir =
            FlowWorld::FreshDataDir(testing::UnitTest::GetInstance()->current_test_info()->name());
        {
            // The first launch gets the first start over with. The inner scope closes this game
            // before the second one opens the same directory.
            FlowWorld first(dir);
            ASSERT_TRUE(first.RunUntil([&] { return first.skyClearCount() > 0; }));
        }
        game_ = std::make_unique<FlowWorld>(dir);
        ASSERT_TRUE(game_->SettleInMenu());
    }
    // Valid only while game_ holds a running game, since the controller belongs to its world.
    SceneController& Controller() { return *SceneController::Instance; }
    std::unique_ptr<FlowWorld> game_;
};

TEST_F(SettledGame, AFadeFromHalfToFullCoverTakesOneSecond) {
    Controller().FaderCanvasGroup->alpha = 0.5f;
    const double start = game_->world().clock().time;
    const engine::TaskHandle fade = Controller().StartTask(Controller().Fade(1.0f));
    // No frame has passed yet: starting the task runs it up to its first wait, so the cover blocks
    // touches at once.
    EXPECT_TRUE(Controller().isFading);
    EXPECT_TRUE(Controller().FaderCanvasGroup->blocksTouches);
    ASSERT_TRUE(game_->RunUntil([&] { return !fade.Running(); }));
    // The fade can end only on a frame, hence a tolerance of one and a half frames.
    EXPECT_NEAR(game_->world().clock().time - start, 1.0, 1.5 * FlowWorld::kDt);
    EXPECT_NEAR(Controller().FaderCanvasGroup->alpha, 1.0f, 1e-6);
    EXPECT_FALSE(Controller().isFading);
    EXPECT_FALSE(Controller().FaderCanvasGroup->blocksTouches);
}

TEST_F(SettledGame, AFadeToTheOpacityItHasEndsAtOnce) {
    const engine::TaskHandle fade = Controller().StartTask(Controller().Fade(0.0f));
    // The settled menu is already uncovered, so the task finishes inside StartTask without waiting
    // for a frame.
    EXPECT_FALSE(fade.Running());
    EXPECT_FALSE(Controller().isFading);
}

TEST_F(SettledGame, TheProgressTextCountsWhileTheSceneLoadsAndDisappearsAfterwards) {
    engine::ScreenText& text = *Controller().progressText;
    std::vector<std::string> shown;
    Controller().FadeAndLoadScene("Menu");
    // The condition doubles as a recorder: it stores the visible text whenever it differs from the
    // last one stored, so repeats over several frames count once.
    ASSERT_TRUE(game_->RunUntil([&] {
        if (text.enabled() && (shown.empty() || shown.back() != text.text))
            shown.push_back(text.text);
        return game_->Count("AfterSceneLoad") > 0;
    }));
    EXPECT_EQ(shown, std::vector<std::string>{"Loading 101"});
    EXPECT_FALSE(text.enabled());
}

// A component that answers the slot with a task that takes a few frames.
class Helper : public engine::Component {
  public:
    std::vector<std::string> asked;
    // The name is taken by value because the coroutine outlives the call that made it, and a
    // reference could dangle after the first wait.
    engine::Task Work(std::string name, int frames) {
        asked.push_back(name);
        for (int i = 0; i < frames; ++i)
            co_await engine::NextFrame{};
    }
};

TEST(SceneLoadingInProgressSlot, TheLastLivingHandlersTaskIsTheOneWaitedFor) {
    engine::World world;
    auto& first = world.CreateObject("first").AddComponent<Helper>();
    auto& second = world.CreateObject("second").AddComponent<Helper>();
    SceneLoadingInProgressSlot slot;
    EXPECT_FALSE(slot.HasHandler());
    slot.Add(
        &first, [&](const std::string& n) { return first.Work(n, 1); }, first.Life());
    slot.Add(
        &second, [&](const std::string& n) { return second.Work(n, 3); }, second.Life());
    EXPECT_TRUE(slot.HasHandler());

    const engine::TaskHandle waited = first.StartTask(slot.Invoke("LevelScene"));
    EXPECT_TRUE(first.asked.empty());  // its task was made but never run
    EXPECT_EQ(second.asked, std::vector<std::string>{"LevelScene"});
    // The second helper waits three frames. Two steps leave it in its last wait and the third ends
    // it; waiting for the first helper would have ended after one.
    world.Step(FlowWorld::kDt);
    world.Step(FlowWorld::kDt);
    EXPECT_TRUE(waited.Running());
    world.Step(FlowWorld::kDt);
    EXPECT_FALSE(waited.Running());

    // The second handler is not removed by hand: the end of its component's life is enough for the
    // slot to fall back to the first.
    world.DestroyImmediate(&second.gameObject());
    EXPECT_TRUE(slot.HasHandler());
    first.StartTask(slot.Invoke("Menu"));
    EXPECT_EQ(first.asked, std::vector<std::string>{"Menu"});
    // The first helper is still alive, so it is the removal that empties the slot.
    slot.Remove(&first);
    EXPECT_FALSE(slot.HasHandler());
}

}  // namespace
}  // namespace aqueduct
