// GameObject: a scene object.

#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

// Holds a scene object's active switch and takes in its components, reporting both kinds of change
// to the World, which runs the call-backs. An object counts as active only while it and all its
// ancestors are switched on.
GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_)
            return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    // Read before the flag changes, since the world acts only on a difference between old and new
    // state.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    World::Current().OnActiveChanged(*this, wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& ref = *component;
    if (!transform_)
        if (auto* t = dynamic_cast<Transform*>(component.get()))
            transform_ = t;
    // Stored before the world is told, because OnCreate may run in that call and look up
    // components on this object.
    components_.push_back(std::move(component));
    World::Current().OnComponentAdded(ref);
}

}  // namespace engine
