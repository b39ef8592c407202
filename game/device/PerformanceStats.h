#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace aqueduct {

// Measures the frame time during the first seconds after start-up. On a device that falls
// behind the target frame rate it first draws the scene at a lower resolution, a step every
// few seconds; one still too slow for the full look when the probe ends (slower than 20 frames
// per second) gets the low quality level, without shadows, stored and applied by the style.
class PerformanceStats : public engine::Component {
  public:
    static constexpr float kProbeSeconds = 15.0f;
    static constexpr float kSlowFrameSeconds = 0.05f;  // slower than 20 frames per second
    static constexpr float kSmoothing = 0.9f;
    // A frame this much longer than the target's period is late; when most frames of a step's
    // interval were late the scale goes down (a loading stall, a few long frames, does not).
    static constexpr float kBehindTarget = 1.25f;
    static constexpr float kScaleStepSeconds = 2.5f;
    static constexpr float kScales[] = {1.0f, 0.8f, 0.65f, 0.5f};

    // Applies the stored quality level: the style component's quality switch unless a test
    // watches it instead.
    static std::function<void()> applyQualitySettings;
    static void ApplyThroughStyle();

    float avgUpdateTime = 0.0f;

    void OnFirstFrame() override;
    void OnFrame() override;
    void TestFPS();
    // One step down the resolution scale when the frames fall behind the target rate.
    void StepResolutionIfBehind();

  private:
    engine::Task TestFPSLater();
    engine::Task StepResolutionWhileProbing();

    std::size_t scaleStep_ = 0;
    int framesThisStep_ = 0;
    int lateThisStep_ = 0;
};

}  // namespace aqueduct
