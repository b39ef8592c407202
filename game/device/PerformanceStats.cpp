// The frame-rate probe: resolution steps while it runs, the quality level at its end.

#include "game/device/PerformanceStats.h"

#include <iterator>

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
    world.app().renderScale = kScales[0];
    StartTask(TestFPSLater());
    StartTask(StepResolutionWhileProbing());
}

void PerformanceStats::OnFrame() {
    // Single precision throughout: (1.0f - 0.9f) is 0.10000002f, not 0.1.
    avgUpdateTime = avgUpdateTime * kSmoothing + engine::Time::deltaTime() * (1.0f - kSmoothing);
    const int target = engine::World::Current().app().targetFrameRate;
    ++framesThisStep_;
    if (engine::Time::deltaTime() > kBehindTarget / static_cast<float>(target > 0 ? target : 60))
        ++lateThisStep_;
}

void PerformanceStats::TestFPS() {
    if (avgUpdateTime > kSlowFrameSeconds)
        engine::World::Current().prefs().SetInt(Tags::QUALITY_LEVEL, 0);
    if (applyQualitySettings)
        applyQualitySettings();
}

void PerformanceStats::StepResolutionIfBehind() {
    const bool mostlyLate = lateThisStep_ * 2 > framesThisStep_;
    framesThisStep_ = 0;
    lateThisStep_ = 0;
    if (!mostlyLate || scaleStep_ + 1 >= std::size(kScales))
        return;
    engine::World::Current().app().renderScale = kScales[++scaleStep_];
}

engine::Task PerformanceStats::TestFPSLater() {
    co_await engine::WaitSeconds{kProbeSeconds};
    TestFPS();
}

// Fewer pixels cost a software renderer far less than the shadows are worth, so the scale
// steps down during the probe, before the shadows are judged at its end.
engine::Task PerformanceStats::StepResolutionWhileProbing() {
    for (float waited = kScaleStepSeconds; waited < kProbeSeconds; waited += kScaleStepSeconds) {
        co_await engine::WaitSeconds{kScaleStepSeconds};
        StepResolutionIfBehind();
    }
}

}  // namespace aqueduct
