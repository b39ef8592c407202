// PowerManager: keeps the frame rate high while the player is busy, low when left alone.

#include "game/device/PowerManager.h"

#include "engine/app/Application.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tasks/Waits.h"

namespace aqueduct {

// Sets the application's target frame rate, with at most one countdown task deciding when it
// drops. Action raises the rate and restarts the countdown, which ends in Idle; PermanentAction
// raises it and cancels the countdown, so the rate is not lowered on a timer until Action is
// called again.
void PowerManager::OnCreate() {
    ClaimSharedInstance(/*surviveLoads=*/true);
}

void PowerManager::OnFirstFrame() {
    if (IsSharedInstance())
        SetTargetFrameRate(kActiveFrameRate);
}

void PowerManager::OnDestroy() {
    ReleaseSharedInstance();
}

void PowerManager::Action() {
    SetTargetFrameRate(kActiveFrameRate);
    // The old countdown must go first, or it would lower the rate less than three seconds after
    // the latest action.
    StopTask(delayBeforeIdle);
    delayBeforeIdle = StartTask(DelayBeforeIdle());
}

void PowerManager::OnGameEnd() {
    PermanentAction();
}

void PowerManager::PermanentAction() {
    SetTargetFrameRate(kActiveFrameRate);
    StopTask(delayBeforeIdle);
}

void PowerManager::Idle() {
    SetTargetFrameRate(kIdleFrameRate);
}

void PowerManager::DeepIdle() {
    SetTargetFrameRate(kDeepIdleFrameRate);
}

engine::Task PowerManager::DelayBeforeIdle() {
    float remaining = kSecondsBeforeIdle;
    while (true) {
        remaining -= engine::Time::deltaTime();
        if (remaining <= 0.0f)
            break;
        co_await engine::NextFrame{};
    }
    Idle();
}

void PowerManager::SetTargetFrameRate(int framesPerSecond) {
    engine::World::Current().app().targetFrameRate = framesPerSecond;
}

}  // namespace aqueduct
