/*
 * Ties components to a scene object and searches for them by type, on the object itself, down its
 * children or up its parents. The tree lives in the Transforms, so the searches walk Transform
 * links and step back to each object. AddComponent hands ownership to the object through Attach,
 * which brings in the World. The lookups that Component declares are defined at the end, where
 * GameObject is a complete type.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A scene object: a name, its own active switch, a transform with parent and ordered children,
// and components, which it owns. The scene owns the object.
class GameObject final : public Object {
  public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    std::string name;
    bool isStatic = false;  // marked for static batching

    // Needs a Transform to be attached already; World::CreateObjectIn adds one right after the
    // scene adopts the object.
    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        // OnCreate and OnEnable can run inside this call, before the caller gets the reference, so
        // values set on the result may come too late for them.
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        // The first match in order of attachment wins. Components already destroyed are passed
        // over, because they stay in the list until a dying object itself is released.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_)
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_)
                found.push_back(t);
        return found;
    }
    // This object first, then its descendants depth first, parents before children, siblings
    // in order. Switched-off objects are searched too unless activeOnly.
    template <class T>
    T* GetComponentInChildren(bool activeOnly = false) const {
        // A switched-off object ends the search of its whole branch, as nothing below it can be
        // active.
        if (activeOnly && !activeInHierarchy())
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        for (Transform* child : transform_->children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(activeOnly))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool activeOnly = false) const {
        std::vector<T*> found;
        CollectInChildren(found, activeOnly);
        return found;
    }
    // This object first, then its ancestors, nearest first.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (auto* found = t->gameObject().GetComponent<T>())
                return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class World;
    friend class Scene;
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool activeOnly) const {
        // The same cut as in GetComponentInChildren: one inactive object rules out its whole
        // branch.
        if (activeOnly && !activeInHierarchy())
            return;
        for (auto* t : GetComponents<T>())
            found.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject().CollectInChildren(found, activeOnly);
    }
    void Attach(std::unique_ptr<Component> component);

    std::vector<std::unique_ptr<Component>> components_;
    // Not owned separately: points at the first Transform in components_.
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::size_t sceneSlot_ = 0;  // where it stands in its scene's list
    bool activeSelf_ = true;
    // Set once destruction of the tree has begun; it stops a second DestroyImmediate and hides the
    // object from the world's searches.
    bool dying_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren() const {
    return owner_->GetComponentInChildren<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace engine
