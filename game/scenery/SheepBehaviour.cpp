// SheepBehaviour: a grazing sheep.

#include "game/scenery/SheepBehaviour.h"

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Waits.h"

namespace aqueduct {
namespace {

// Sheep created one after another draw different numbers, and the same ones in every run.
std::uint32_t NextSeed() {
    static std::uint32_t next = 0x5eed;
    return next++;
}

}  // namespace

SheepBehaviour::SheepBehaviour() : random_(NextSeed()) {}

int SheepBehaviour::RandomInt(int min, int max) {
    return std::uniform_int_distribution<int>(min, max)(random_);
}

void SheepBehaviour::OnFirstFrame() {
    animator = GetComponentInChildren<engine::Animator>();
    const int r = RandomInt(1, 9);
    // Sheep out of step with each other.
    if (engine::Animator* sheep = animator.get())
        sheep->SetFloat(cycleOffsetHash, static_cast<float>(r) / 10.0f);
    StartTask(Turn(static_cast<float>(r) / 10.0f, false));
    toWalkOrNot = StartTask(WalkOrStand(static_cast<float>(r)));
}

void SheepBehaviour::OnTriggerExit(engine::Collider& /*trigger*/) {
    letsWalk = false;
    ShowState(false);
    StopAllTasks();
    StartTask(Turn(0.0f, true));
    toWalkOrNot = StartTask(WalkOrStand(5.0f));
}

void SheepBehaviour::ShowState(bool walking) {
    engine::Animator* sheep = animator.get();
    if (!sheep)
        return;
    sheep->ResetTrigger(walking ? stopHash : canWalkHash);
    sheep->SetTrigger(walking ? canWalkHash : stopHash);
}

engine::Task SheepBehaviour::WalkOrStand(float initialWait) {
    co_await engine::WaitSeconds{initialWait};
    while (true) {
        letsWalk = canWalk ? !letsWalk : false;
        const int pause = letsWalk ? RandomInt(4, 7) : RandomInt(12, 23);
        ShowState(letsWalk);
        StartTask(Turn(0.0f, false));
        co_await engine::WaitSeconds{static_cast<float>(pause)};
    }
}

engine::Task SheepBehaviour::Turn(float delay, bool leavingPasture) {
    if (delay > 0.0f)
        co_await engine::WaitSeconds{delay};
    const float rate = leavingPasture ? (RandomInt(0, 1) == 0 ? 180.0f : -180.0f)
                                      : static_cast<float>(RandomInt(-90, 89));
    // Each turn works from the angle at its own start, so overlapping turns overwrite each
    // other frame by frame.
    const glm::vec3 start = transform().localEulerAngles();
    float progress = 0.0f;
    while (progress < 1.0f) {
        progress += engine::Time::smoothDeltaTime();
        transform().SetLocalEulerAngles({start.x, start.y, start.z + rate * progress});
        co_await engine::NextFrame{};
    }
    // A standing sheep keeps looking around.
    if (!letsWalk && !leavingPasture)
        StartTask(Turn(static_cast<float>(RandomInt(1, 3)), false));
}

}  // namespace aqueduct
