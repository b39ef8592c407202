#pragma once

#include <cstdint>
#include <random>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace aqueduct {

// A grazing sheep: it stands and looks around, now and then walks a few seconds (its walking
// animation carries it forward; this component only turns it about its local z axis, which the
// scenery points up), and turns back when it leaves its pasture's trigger volume.
class SheepBehaviour : public engine::Component {
  public:
    engine::Ref<engine::Animator> animator;
    const std::int32_t canWalkHash = engine::Animator::StringToHash("move");
    const std::int32_t stopHash = engine::Animator::StringToHash("stop");
    const std::int32_t cycleOffsetHash = engine::Animator::StringToHash("cycle_offset");
    bool canWalk = true;
    bool letsWalk = false;
    engine::TaskHandle toWalkOrNot;

    SheepBehaviour();

    // Every sheep draws from its own generator; scenes and tests seed it to make runs repeatable.
    void SeedRandom(std::uint32_t seed) { random_.seed(seed); }

    void OnFirstFrame() override;
    void OnTriggerExit(engine::Collider& trigger) override;

  private:
    engine::Task WalkOrStand(float initialWait);
    engine::Task Turn(float delay, bool leavingPasture);
    void ShowState(bool walking);
    int RandomInt(int min, int max);

    std::mt19937 random_;
};

}  // namespace aqueduct
