/*
 * Sets a target of 60 frames a second, stores quality level 1 and keeps a smoothed average of the
 * frame time, which a single check after kProbeSeconds compares with kSlowFrameSeconds to store
 * level 0 on slow devices.
 */
#include "game/rules/PerformanceStats.h"

#include "engine/app/Application.h"
#include "engine/core/FrameClock.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/tasks/Waits.h"

namespace aqueduct {

std::function<void()> PerformanceStats::applyQualitySettings;

void PerformanceStats::OnFirstFrame() {
    auto& world = engine::World::Current();
    world.app().targetFrameRate = 60;
    world.prefs().SetInt(kQualityLevelKey, 1);
    StartTask(TestFPSLater());
}

void PerformanceStats::OnFrame() {
    // Single precision throughout: (1.0f - 0.9f) is 0.10000002f, not 0.1.
    avgUpdateTime =
        avgUpdateTime * kSmoothing + engine::Time::deltaTime() * (1.0f - kSmoothing);
}

void PerformanceStats::TestFPS() {
    if (avgUpdateTime > kSlowFrameSeconds)
        engine::World::Current().prefs().SetInt(kQualityLevelKey, 0);
    // Called whether or not the level was lowered, and after it is stored. Calling an empty
    // std::function would throw, hence the test.
    if (applyQualitySettings)
        applyQualitySettings();
}

engine::Task PerformanceStats::TestFPSLater() {
    co_await engine::WaitSeconds{kProbeSeconds};
    TestFPS();
}

}  // namespace aqueduct
