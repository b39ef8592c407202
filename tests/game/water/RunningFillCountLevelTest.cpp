// The count of running fills stays exact over a whole level.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/flow/GameManager.h"
#include "game/water/ConnectionManager.h"
#include "game/water/WaterFillingAnimationsEventsHandler.h"
#include "support/LevelRun.h"

namespace aqueduct {
namespace {

using testing_rules::LevelRun;

// Over a whole level with turns, a restart and a full drain, the connection manager's count of
// running fills never goes below zero and always equals the number of surfaces whose fill runs,
// so it is back at zero whenever no fill runs.
class FillCountWatch {
  public:
    explicit FillCountWatch(LevelRun& run) : run_(run) {}

    void StepAndCheck(int frames) {
        for (int i = 0; i < frames; ++i) {
            run_.game().Step();
            ConnectionManager* network = ConnectionManager::Instance.get();
            ASSERT_NE(network, nullptr);
            int running = 0;
            for (engine::GameObject* o : run_.game().world().AllObjects())
                if (auto* keeper = o->GetComponent<WaterFillingAnimationsEventsHandler>())
                    running += keeper->animating ? 1 : 0;
            ASSERT_GE(network->waterAnimsCounter, 0) << "at " << run_.Time() << " s";
            ASSERT_EQ(network->waterAnimsCounter, running) << "at " << run_.Time() << " s";
            sawFills_ = sawFills_ || running > 0;
        }
    }
    bool sawFills() const { return sawFills_; }

  private:
    LevelRun& run_;
    bool sawFills_ = false;
};

TEST(RunningFillCount, StaysExactOverAWholeLevelWithTurnsRestartsAndDrains) {
    LevelRun run("fill-count", LevelRun::Row({90, 0, 90, 0, 90}, "LimitedWater", 0, 1000));
    ASSERT_TRUE(run.StartPlay());
    FillCountWatch watch(run);
    watch.StepAndCheck(40);
    for (int cell : {2, 4, 2, 3, 1, 4}) {
        run.Turn(cell);
        watch.StepAndCheck(25);  // turns overlap the fills they start and cut
    }
    watch.StepAndCheck(120);
    run.manager().gameRunning = false;
    run.manager().Restart();
    watch.StepAndCheck(300);  // fade out, reset, clouds away, water again
    run.Turn(2);
    watch.StepAndCheck(20);
    ConnectionManager::Instance->DrainAllWater();
    watch.StepAndCheck(120);
    EXPECT_TRUE(watch.sawFills());
    EXPECT_EQ(ConnectionManager::Instance->waterAnimsCounter, 0);
}

}  // namespace
}  // namespace aqueduct
