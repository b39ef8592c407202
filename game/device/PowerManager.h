#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstance.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace aqueduct {

// Keeps the frame rate high while the player is busy and lowers it when they leave the device
// alone, to spare the battery. One shared instance lives in the main scene.
class PowerManager : public engine::Component, public engine::SharedInstance<PowerManager> {
  public:
    static constexpr int kActiveFrameRate = 60;
    static constexpr int kIdleFrameRate = 30;
    static constexpr int kDeepIdleFrameRate = 15;
    static constexpr float kSecondsBeforeIdle = 3.0f;

    // The player did something: full rate, and idle again 3 seconds from now.
    void Action();
    // A level ended: full rate until the next Action.
    void OnGameEnd();
    void PermanentAction();
    void Idle();
    void DeepIdle();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

  private:
    engine::Task DelayBeforeIdle();
    static void SetTargetFrameRate(int framesPerSecond);

    engine::TaskHandle delayBeforeIdle;
};

}  // namespace aqueduct
