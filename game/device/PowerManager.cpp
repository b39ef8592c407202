#include "game/device/PowerManager.h"

#include "engine/app/Application.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tasks/Waits.h"

namespace aqueduct {

engine::Ref<PowerManager> PowerManager::Instance;

void PowerManager::OnCreate() {
    if (Instance && Instance.get() != this) {
        engine::World::Current().Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::World::Current().DontDestroyOnLoad(gameObject());
}

void PowerManager::OnFirstFrame() {
    if (Instance.get() == this)
        SetTargetFrameRate(kActiveFrameRate);
}

void PowerManager::OnDestroy() {
    if (Instance.get() == this)
        Instance.reset();
}

void PowerManager::Action() {
    SetTargetFrameRate(kActiveFrameRate);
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
