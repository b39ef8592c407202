#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace engine {
class Material;
}

namespace aqueduct {

// Makes a piece glow in pulses, through the light attenuation of the piece's own material:
// each pulse follows the style's tutorial pulse curve, then waits 2 seconds.
class ShapeTutorialAnimator : public engine::Component {
  public:
    static constexpr const char* kLightAttenuation = "_LightAttenuation";
    static constexpr float kRestingAttenuation = 0.95f;
    static constexpr float kPauseBetweenPulses = 2.0f;

    engine::TaskHandle pulseTask;
    bool continuePulse = true;

    // Starts pulsing, stopping a pulse task already running.
    void StartPulseAnimation();
    // Lets the current pulse end and repeats no more.
    void StopPulseAnimation() { continuePulse = false; }
    // Stops at once and resets the glow.
    void StopImmediatelyPulseAnimation();

    bool WantsFrames() const override { return false; }

  private:
    engine::Task Pulse();
    engine::Material* OwnMaterial();

    std::optional<float> base_;
};

}  // namespace aqueduct
