#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace aqueduct {

// Measures the frame time during the first seconds after start-up and, on a device too slow for
// the full look, stores the low quality level and has the style apply it.
class PerformanceStats : public engine::Component {
  public:
    static constexpr float kProbeSeconds = 15.0f;
    static constexpr float kSlowFrameSeconds = 0.05f;  // slower than 20 frames per second
    static constexpr float kSmoothing = 0.9f;

    // Applies the stored quality level: the style component's quality switch unless a test
    // watches it instead.
    static std::function<void()> applyQualitySettings;
    static void ApplyThroughStyle();

    float avgUpdateTime = 0.0f;

    void OnFirstFrame() override;
    void OnFrame() override;
    void TestFPS();

  private:
    engine::Task TestFPSLater();
};

}  // namespace aqueduct
