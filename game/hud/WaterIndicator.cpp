// WaterIndicator: the water gauge of a water-limited level.

#include "game/hud/WaterIndicator.h"

#include "engine/core/GameObject.h"
#include "game/rules/GameModeManager.h"

namespace aqueduct {

// Sets up the gauge for a water-limited level and switches its object off in other modes. The
// bar's full scale is read before the first WaterTick, which already writes to it; later ticks
// come through the referee's event until OnDisable unsubscribes.
void WaterIndicator::OnFirstFrame() {
    Indicator::OnFirstFrame();
    GameModeManager* referee = Referee();
    if (!referee || referee->GameMode != GameModesEnum::LimitedWater) {
        gameObject().SetActive(false);
        return;
    }
    if (engine::Transform* bar = waterIndicator.get())
        scale = bar->localScale;
    const std::int32_t allowance = referee->GetMax();
    WaterTick(allowance, allowance);
    referee->WaterTickEvent.Add(this, &WaterIndicator::WaterTick);
    subscribed_ = referee;
}

void WaterIndicator::OnDisable() {
    if (GameModeManager* referee = subscribed_.get())
        referee->WaterTickEvent.Remove(this, &WaterIndicator::WaterTick);
    subscribed_ = nullptr;
}

// A negative count leaves the bar at its last length.
void WaterIndicator::WaterTick(std::int32_t max, std::int32_t count) {
    // A full gauge skips the division, so 0 of 0 gives a full bar. Otherwise 5 of 20 gives 0.25 of
    // the full depth.
    const bool full = count == max;
    // A repeated count does not restart the pulse.
    if (!full && count != prevTick)
        Pulse();
    prevTick = count;
    if (count < 0)
        return;
    const float fraction = full ? 1.0f : static_cast<float>(count) / static_cast<float>(max);
    if (engine::Transform* bar = waterIndicator.get())
        bar->localScale = {scale.x, scale.y, fraction};
}

}  // namespace aqueduct
