#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// A scene-object template: a named builder plus a prototype built from it once, whose
// components can be inspected but never run. Instantiating runs the builder again, so every copy
// is fresh; its components are created together once the copy is complete.
class Template {
  public:
    using Builder = std::function<void(GameObject& root)>;

    Template(std::string name, Builder builder)
        : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    GameObject& Prototype();
    template <class T>
    T* Get() {
        return Prototype().GetComponent<T>();
    }

    // A new copy; with a parent, the template's own placement becomes local to it.
    GameObject& Instantiate(Transform* parent = nullptr);
    GameObject& Instantiate(const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);

  private:
    std::string name_;
    Builder builder_;
    Ref<GameObject> prototype_;
};

}  // namespace engine
