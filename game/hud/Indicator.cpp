// Indicator: a level-scene counter that pulses its scale each time its value changes.

#include "game/hud/Indicator.h"

#include "engine/core/FrameClock.h"
#include "engine/tasks/Waits.h"
#include "game/board/Style.h"
#include "game/flow/GameManager.h"
#include "game/rules/GameModeManager.h"

namespace aqueduct {

void Indicator::OnFirstFrame() {
    if (engine::Transform* pulsed = animObject.get())
        originalScale = pulsed->localScale;
}

GameModeManager* Indicator::Referee() {
    const GameManager* game = GameManager::Instance.get();
    return game ? game->gameModeManager.get() : nullptr;
}

void Indicator::Pulse() {
    StopTask(animation_);
    animation_ = StartTask(PulseTask());
}

// Always the original scale times the curve, so a pulse restarted halfway starts clean.
engine::Task Indicator::PulseTask() {
    const StyleAsset& style = Style::Asset();
    const float duration = style.indicatorPulseDuration;
    float progress = 0.0f;
    while (progress < duration) {
        progress += engine::Time::smoothDeltaTime();
        const float factor = style.indicatorPulseCurve.Evaluate(progress / duration);
        if (engine::Transform* pulsed = animObject.get())
            pulsed->localScale = originalScale * factor;
        co_await engine::NextFrame{};
    }
}

}  // namespace aqueduct
