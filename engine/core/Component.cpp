// Component: a behaviour attached to a scene object.

#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Gives a component its enabled switch and its tasks, and hands the consequences of both to the
// current World. SetEnabled only flips the flag; the world decides whether a call-back follows.
// Started tasks are remembered weakly in tasks_, so StopAllTasks can end them when the world
// switches the object off or destroys it.
Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (World::HasCurrent())
        World::Current().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

TaskHandle Component::StartTask(Task task) {
    // An empty handle, not an error, tells the caller that nothing was started.
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_)
        return {};
    return World::Current().scheduler().Start(std::move(task), this);
}

void Component::StopTask(const TaskHandle& handle) {
    if (World::HasCurrent())
        World::Current().scheduler().Stop(handle);
}

void Component::StopAllTasks() {
    // The list is taken out first, so stopping a task cannot disturb the loop over it.
    auto tasks = std::move(tasks_);
    tasks_.clear();
    if (!World::HasCurrent())
        return;
    for (auto& weak : tasks)
        if (auto record = weak.lock())
            World::Current().scheduler().Stop(record);
}

void Component::RememberTask(const std::shared_ptr<TaskRecord>& record) {
    // Dropping finished tasks on each start keeps the list from growing with every task ever run.
    std::erase_if(tasks_, [](const std::weak_ptr<TaskRecord>& w) {
        auto r = w.lock();
        return !r || r->Finished();
    });
    tasks_.push_back(record);
}

}  // namespace engine
