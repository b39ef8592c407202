// Tests of the frame-rate governor: full rate while busy, lower rates when left alone.

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Scene.h"
#include "game/device/PerformanceStats.h"
#include "game/device/PowerManager.h"

namespace aqueduct {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class FrameRateGovernorTest : public testing::Test {
  protected:
    engine::World world;
    engine::Scene& scene = world.AddScene("MainScene", 0);

    void TearDown() override {
        PerformanceStats::applyQualitySettings = PerformanceStats::ApplyThroughStyle;
    }

    int frameRate() { return world.app().targetFrameRate; }
    void StepSeconds(double seconds, float dt = kDt) {
        const int frames = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < frames; ++i)
            world.Step(dt);
    }
    PowerManager& MakePowerManager() {
        return world.CreateObjectIn("PowerManager", scene).AddComponent<PowerManager>();
    }
};

TEST_F(FrameRateGovernorTest, TouchesKeepTheFullRateAndThreeIdleSecondsLowerIt) {
    world.app().targetFrameRate = 15;
    PowerManager& power = MakePowerManager();
    world.Step(kDt);
    EXPECT_EQ(frameRate(), 60);
    for (int tap = 0; tap < 5; ++tap) {
        power.Action();
        StepSeconds(2.0);
        EXPECT_EQ(frameRate(), 60);
    }
    power.Action();
    StepSeconds(2.9);
    EXPECT_EQ(frameRate(), 60);
    StepSeconds(0.15);
    EXPECT_EQ(frameRate(), 30);
}

TEST_F(FrameRateGovernorTest, ALevelEndHoldsTheFullRateUntilTheNextTouch) {
    PowerManager& power = MakePowerManager();
    world.Step(kDt);
    power.Action();
    StepSeconds(1.0);
    power.OnGameEnd();
    StepSeconds(10.0);
    EXPECT_EQ(frameRate(), 60);
    power.Action();
    StepSeconds(3.1);
    EXPECT_EQ(frameRate(), 30);
}

TEST_F(FrameRateGovernorTest, IdleAndDeepIdleSetTheirRates) {
    PowerManager& power = MakePowerManager();
    power.DeepIdle();
    EXPECT_EQ(frameRate(), 15);
    power.Idle();
    EXPECT_EQ(frameRate(), 30);
}

struct ProbeCase {
    float framesPerSecond;
    int quality;
    float scale;
};

class QualityProbeTest : public FrameRateGovernorTest,
                         public testing::WithParamInterface<ProbeCase> {};

TEST_P(QualityProbeTest, StoresTheLowQualityOnlyForSlowDevices) {
    const ProbeCase probe = GetParam();
    const float dt = 1.0f / probe.framesPerSecond;
    world.prefs().SetInt("QualityLevel", 0);
    world.app().targetFrameRate = 30;
    int applied = 0;
    int qualityWhenApplied = -5;
    PerformanceStats::applyQualitySettings = [&] {
        ++applied;
        qualityWhenApplied = world.prefs().GetInt("QualityLevel", -1);
    };
    world.CreateObjectIn("PerformanceStats", scene).AddComponent<PerformanceStats>();

    world.Step(dt);
    EXPECT_EQ(frameRate(), 60);
    EXPECT_EQ(world.prefs().GetInt("QualityLevel", -1), 1);
    EXPECT_EQ(world.app().renderScale, 1.0f);
    StepSeconds(14.8, dt);
    EXPECT_EQ(world.prefs().GetInt("QualityLevel", -1), 1);
    EXPECT_EQ(applied, 0);
    // The resolution has stepped down before the shadows are judged.
    EXPECT_EQ(world.app().renderScale, probe.scale);
    StepSeconds(1.0, dt);
    EXPECT_EQ(world.prefs().GetInt("QualityLevel", -1), probe.quality);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(qualityWhenApplied, probe.quality);
}

// A loading stall now and then is no slow device, even just before the governor looks: the
// scene keeps its full resolution.
TEST_F(FrameRateGovernorTest, LoadingStallsDoNotLowerTheResolution) {
    world.CreateObjectIn("PerformanceStats", scene).AddComponent<PerformanceStats>();
    world.Step(kDt);
    for (int step = 0; step < 5; ++step) {
        StepSeconds(PerformanceStats::kScaleStepSeconds - 0.15);
        world.Step(0.1f);
        StepSeconds(0.05);
    }
    EXPECT_EQ(world.app().renderScale, 1.0f);
}

// At exactly 20 frames per second the single-precision average settles just below 0.05, so the
// device keeps the good quality.
// A device that keeps falling behind the target of 60 (30 frames per second here, with the
// same frame times after every step) goes down to the lowest scale; one that keeps up stays
// sharp.
INSTANTIATE_TEST_SUITE_P(FrameRates, QualityProbeTest,
                         testing::Values(ProbeCase{16.0f, 0, 0.5f}, ProbeCase{20.0f, 1, 0.5f},
                                         ProbeCase{30.0f, 1, 0.5f}, ProbeCase{50.0f, 1, 1.0f},
                                         ProbeCase{60.0f, 1, 1.0f}));

}  // namespace
}  // namespace aqueduct
