// AnimUtils: reveals or hides every AnimatableObject of a group one after another.

#include "game/menu/AnimUtils.h"

#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tasks/Waits.h"
#include "game/menu/AnimatableObject.h"

namespace aqueduct {

void AnimUtils::OnCreate() {
    ClaimSharedInstance();
}

void AnimUtils::OnDestroy() {
    ReleaseSharedInstance();
}

void AnimUtils::StartShow(engine::Transform& transformAnim) {
    StartTask(AnimatedAppearance(&transformAnim, true));
}

void AnimUtils::StartHide(engine::Transform& transformAnim) {
    StartTask(AnimatedAppearance(&transformAnim, false));
}

// The first object starts at once, then one more whenever 0.04 seconds have gathered, at most
// one per frame.
engine::Task AnimUtils::AnimatedAppearance(engine::Ref<engine::Transform> transformAnim,
                                           bool show) {
    std::vector<engine::Ref<AnimatableObject>> objects;
    if (engine::Transform* group = transformAnim.get())
        for (AnimatableObject* o : group->gameObject().GetComponentsInChildren<AnimatableObject>())
            objects.emplace_back(o);
    if (show)
        for (const auto& o : objects)
            if (o)
                o->InitBeforeShow();
    float counter = kStagger;
    std::size_t next = 0;
    while (next < objects.size()) {
        if (counter >= kStagger) {
            if (AnimatableObject* o = objects[next].get())
                show ? o->Show() : o->Hide();
            ++next;
            counter = 0.0f;
        }
        if (next >= objects.size())
            break;
        co_await engine::NextFrame{};
        counter += engine::Time::deltaTime();
    }
}

}  // namespace aqueduct
