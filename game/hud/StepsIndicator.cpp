// StepsIndicator: the turn counter of a turn-limited level: a 3D text with the turns left.

#include "game/hud/StepsIndicator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/rules/GameModeManager.h"

namespace aqueduct {

void StepsIndicator::OnFirstFrame() {
    Indicator::OnFirstFrame();
    GameModeManager* referee = Referee();
    if (!referee || referee->GameMode != GameModesEnum::LimitedSteps) {
        gameObject().SetActive(false);
        return;
    }
    const std::int32_t allowance = referee->GetMax();
    StepTick(allowance, allowance);
    referee->StepTickEvent.Add(this, &StepsIndicator::StepTick);
    subscribed_ = referee;
}

void StepsIndicator::OnDisable() {
    if (GameModeManager* referee = subscribed_.get())
        referee->StepTickEvent.Remove(this, &StepsIndicator::StepTick);
    subscribed_ = nullptr;
}

// Turns made after the allowance is spent push the count below zero; the counter shows 0.
void StepsIndicator::StepTick(std::int32_t max, std::int32_t count) {
    if (count != max)
        Pulse();
    if (engine::TextLabel* label = counter.get())
        label->text = std::to_string(count < 0 ? 0 : count);
}

}  // namespace aqueduct
