#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// A behaviour attached to a scene object. The engine calls, in this order for one component:
// OnCreate (when instantiated, before its first frame), OnEnable, OnFirstFrame (before its
// first OnFrame), OnFrame every frame, OnDisable, OnDestroy. A component of an object that is
// switched off is created when the object is first switched on.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Rank among every component the world has made: older components rank lower.
    std::size_t creationOrder() const { return order_; }

    // Frame tasks owned by this component. A task cannot start on a switched-off object; it
    // ends when the object is switched off or destroyed.
    TaskHandle StartTask(Task task);
    void StopTask(const TaskHandle& handle);
    void StopAllTasks();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren() const;
    template <class T>
    T* GetComponentInParent() const;

    // Call-backs.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A touch pressed on this object's collider, released, and released on the same collider.
    virtual void OnPress() {}
    virtual void OnRelease() {}
    virtual void OnTap() {}
    // This object's collider left a trigger volume.
    virtual void OnTriggerExit(Collider& /*trigger*/) {}
    // A named event of an animation playing on this object.
    virtual void OnAnimationEvent(std::string_view /*name*/) {}

    // Whether the engine calls OnFrame; Transform and pure data components opt out.
    virtual bool WantsFrames() const { return true; }

  private:
    friend class World;
    friend class GameObject;
    friend class Scheduler;
    void RememberTask(const std::shared_ptr<TaskRecord>& record);

    GameObject* owner_ = nullptr;
    std::vector<std::weak_ptr<TaskRecord>> tasks_;
    std::size_t order_ = 0;                                 // creation order across the world
    std::size_t frameSlot_ = static_cast<std::size_t>(-1);  // index in the world's frame list
    bool enabled_ = true;
    bool created_ = false;       // OnCreate ran
    bool enabledState_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;       // OnFirstFrame ran
    bool destroyed_ = false;     // OnDestroy ran
    bool awaitingCreate_ = false;
};

}  // namespace engine
