// ShapeTutorialAnimator: makes a piece glow in pulses.

#include "game/tutorial/ShapeTutorialAnimator.h"

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/tasks/Waits.h"
#include "game/board/BoardBatching.h"
#include "game/board/BoardManager.h"
#include "game/board/Style.h"

namespace aqueduct {

namespace {

// A board drawn as one merged mesh does not show the piece's own material; its part of the
// merged mesh brightens with the pulse instead, a little less than the light does.
void BrightenInBoard(engine::GameObject& pieceMesh, float pulse) {
    constexpr float kShare = 0.8f;
    BoardManager* board = BoardManager::Instance.get();
    if (BoardBatching* batching = board ? board->boardBatching.get() : nullptr)
        batching->SetPieceBrightness(&pieceMesh, 1.0f + (pulse - 1.0f) * kShare);
}

void EndGlowInBoard(engine::GameObject& pieceMesh) {
    BoardManager* board = BoardManager::Instance.get();
    if (BoardBatching* batching = board ? board->boardBatching.get() : nullptr)
        batching->EndPieceGlow(&pieceMesh);
}

}  // namespace

engine::Material* ShapeTutorialAnimator::OwnMaterial() {
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    return renderer ? &renderer->OwnMaterial() : nullptr;
}

// A glow stopped before starts again repeating: the hint and the lesson light the same piece
// more than once.
void ShapeTutorialAnimator::StartPulseAnimation() {
    continuePulse = true;
    StopTask(pulseTask);
    pulseTask = StartTask(Pulse());
}

void ShapeTutorialAnimator::StopImmediatelyPulseAnimation() {
    continuePulse = false;
    if (engine::Material* material = OwnMaterial())
        material->SetFloat(kLightAttenuation, kRestingAttenuation);
    EndGlowInBoard(gameObject());
    StopTask(pulseTask);
}

engine::Task ShapeTutorialAnimator::Pulse() {
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer)
        co_return;
    renderer->OwnMaterial();
    const std::shared_ptr<engine::Material> material = renderer->sharedMaterial;
    // The light as it was before the first pulse: a pulse started over another one must not
    // take the brightened light as its base.
    if (!base_)
        base_ = material->GetFloat(kLightAttenuation, 1.0f);
    const float base = *base_;
    const engine::Curve& curve = Style::Asset().tutorialPulseCurve;
    const float duration = curve.LastKeyTime();
    float progress = 0.0f;
    while (true) {
        progress += engine::Time::smoothDeltaTime();
        const float t = duration > 0.0f ? progress / duration : 1.0f;
        const float pulse = curve.Evaluate(t);
        material->SetFloat(kLightAttenuation, base * pulse);
        BrightenInBoard(gameObject(), pulse);
        if (progress >= duration) {
            if (!continuePulse) {
                EndGlowInBoard(gameObject());
                co_return;
            }
            progress = 0.0f;
            co_await engine::WaitSeconds{kPauseBetweenPulses};
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace aqueduct
