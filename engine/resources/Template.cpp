// Template: a scene-object template.

#include "engine/resources/Template.h"

#include "engine/core/World.h"
#include "engine/scene/Scene.h"

namespace engine {

// Makes objects by running the stored builder on a new root: a prototype in the current world's
// prototype scene, reused while its reference still resolves and rebuilt otherwise, and a separate
// copy for each Instantiate call.
GameObject& Template::Prototype() {
    if (GameObject* p = prototype_.get())
        return *p;
    World& world = World::Current();
    GameObject& root = world.CreateObjectIn(name_, world.PrototypeScene());
    builder_(root);
    prototype_ = &root;
    return root;
}

GameObject& Template::Instantiate(Transform* parent) {
    World& world = World::Current();
    // Lives until the return, so it spans both the creation of the root and the whole builder.
    ConstructionScope construction;
    GameObject& root = world.CreateObject(name_, parent);
    builder_(root);
    return root;
}

GameObject& Template::Instantiate(const glm::vec3& position, const glm::quat& rotation,
                                  Transform* parent) {
    World& world = World::Current();
    ConstructionScope construction;
    GameObject& root = world.CreateObject(name_, parent);
    builder_(root);
    // Placement follows the builder, so the caller's position and rotation win over any the
    // builder set.
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    return root;
}

}  // namespace engine
