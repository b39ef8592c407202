// PerformanceStats: measures the frame time during the first seconds after start-up and.

#include "game/device/PerformanceStats.h"

#include "engine/app/Application.h"
#include "engine/core/FrameClock.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/tasks/Waits.h"
#include "game/board/Style.h"
#include "game/board/Tags.h"

namespace aqueduct {

void PerformanceStats::ApplyThroughStyle() {
    if (Style* style = Style::Instance.get())
        style->UpdateQualitySettings();
}

std::function<void()> PerformanceStats::applyQualitySettings = PerformanceStats::ApplyThroughStyle;

void PerformanceStats::OnFirstFrame() {
    auto& world = engine::World::Current();
    world.app().targetFrameRate = 60;
    world.prefs().SetInt(Tags::QUALITY_LEVEL, 1);
    StartTask(TestFPSLater());
}

void PerformanceStats::OnFrame() {
    // Single precision throughout: (1.0f - 0.9f) is 0.10000002f, not 0.1.
    avgUpdateTime = avgUpdateTime * kSmoothing + engine::Time::deltaTime() * (1.0f - kSmoothing);
}

void PerformanceStats::TestFPS() {
    if (avgUpdateTime > kSlowFrameSeconds)
        engine::World::Current().prefs().SetInt(Tags::QUALITY_LEVEL, 0);
    if (applyQualitySettings)
        applyQualitySettings();
}

engine::Task PerformanceStats::TestFPSLater() {
    co_await engine::WaitSeconds{kProbeSeconds};
    TestFPS();
}

}  // namespace aqueduct
