// Tests of CrashlyticsTester: a test component for the crash reporter, not part of the game.

#include "game/services/CrashlyticsTester.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace aqueduct {
namespace {

TEST(CrashlyticsTesterTest, RaisesAnErrorOnItsFirstFrameAndThenEverySixtyOneFrames) {
    engine::World world;
    world.CreateObject("Tester").AddComponent<CrashlyticsTester>();
    engine::LogCapture log;
    std::vector<int> errorFrames;
    for (int frame = 1; frame <= 130; ++frame) {
        const auto before = log.ErrorCount();
        world.Step(1 / 60.f);
        if (log.ErrorCount() > before)
            errorFrames.push_back(frame);
    }
    EXPECT_EQ(errorFrames, (std::vector<int>{1, 62, 123}));
}

}  // namespace
}  // namespace aqueduct
