// ShapeTutorialAnimator: makes a piece glow in pulses.

#include "game/tutorial/ShapeTutorialAnimator.h"

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/tasks/Waits.h"
#include "game/board/Style.h"

namespace aqueduct {

engine::Material* ShapeTutorialAnimator::OwnMaterial() {
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    return renderer ? &renderer->OwnMaterial() : nullptr;
}

void ShapeTutorialAnimator::StartPulseAnimation() {
    StopTask(pulseTask);
    pulseTask = StartTask(Pulse());
}

void ShapeTutorialAnimator::StopImmediatelyPulseAnimation() {
    continuePulse = false;
    if (engine::Material* material = OwnMaterial())
        material->SetFloat(kLightAttenuation, kRestingAttenuation);
    StopTask(pulseTask);
}

engine::Task ShapeTutorialAnimator::Pulse() {
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer)
        co_return;
    renderer->OwnMaterial();
    const std::shared_ptr<engine::Material> material = renderer->sharedMaterial;
    const float base = material->GetFloat(kLightAttenuation, 1.0f);
    const engine::Curve& curve = Style::Asset().tutorialPulseCurve;
    const float duration = curve.LastKeyTime();
    float progress = 0.0f;
    while (true) {
        progress += engine::Time::smoothDeltaTime();
        const float t = duration > 0.0f ? progress / duration : 1.0f;
        material->SetFloat(kLightAttenuation, base * curve.Evaluate(t));
        if (progress >= duration) {
            if (!continuePulse)
                co_return;
            progress = 0.0f;
            co_await engine::WaitSeconds{kPauseBetweenPulses};
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace aqueduct
