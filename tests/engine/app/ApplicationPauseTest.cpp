// Tests of the application's pause: the world stands still while it lasts and goes on after.

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/tasks/Waits.h"
#include "support/TestWorld.h"

using testing_support::Journal;
using testing_support::TestWorld;

namespace {

class Ticker : public engine::Component {
  public:
    Journal* journal = nullptr;
    int frames = 0;

    void OnFirstFrame() override { StartTask(Wait()); }
    void OnFrame() override { ++frames; }

  private:
    engine::Task Wait() {
        co_await engine::WaitSeconds{0.5f};
        journal->Add("waited@" + std::to_string(engine::Time::frameCount()));
    }
};

// Against a world that never paused: the same frames, the same wait, the same moment it ends.
TEST(ApplicationPause, APausedWorldStandsStillAndGoesOnWhereItStood) {
    TestWorld steady, paused;
    Journal steadyJournal, pausedJournal;
    steady.Create("ticker").AddComponent<Ticker>().journal = &steadyJournal;
    auto& ticker = paused.Create("ticker").AddComponent<Ticker>();
    ticker.journal = &pausedJournal;
    steady.Step(40);

    paused.Step(10);
    const double time = paused.world.clock().time;
    paused.world.app().SetPaused(true);
    paused.world.input().PointerDown(0, {5, 5});
    paused.Step(100);
    EXPECT_EQ(paused.world.clock().frameCount, 10u);
    EXPECT_EQ(paused.world.clock().time, time);
    EXPECT_EQ(ticker.frames, 10);
    EXPECT_TRUE(pausedJournal.entries.empty());
    EXPECT_EQ(paused.world.input().touchCount(), 0);  // the touch waits for the world to go on

    paused.world.app().SetPaused(false);
    paused.Step();
    EXPECT_EQ(paused.world.input().touchCount(), 1);
    paused.Step(29);
    EXPECT_EQ(ticker.frames, 40);
    ASSERT_EQ(steadyJournal.entries.size(), 1u);
    EXPECT_EQ(pausedJournal.entries, steadyJournal.entries);
}

}  // namespace
