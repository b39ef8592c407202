// SpriteButtonBuilder: builds the objects of a 3D sprite button.

#include "content/templates/menu/SpriteButtonBuilder.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace aqueduct::menu {

// Assembles a button as two nested objects: the parent carries the normal picture and the
// collider, and its child carries the pressed picture. Only the parent is turned to the camera,
// since the child follows its parent's transform. Both objects are created in the current world,
// so one must be current when Build is called. The caller gets a reference to the parent and adds
// the behaviour.
void SpriteButtonBuilder::FaceCamera(engine::GameObject& object) {
    object.transform().SetLocalEulerAngles({kFacingAngle, 0.0f, 0.0f});
}

engine::GameObject& SpriteButtonBuilder::Build(const std::string& name, engine::Transform& parent,
                                               const glm::vec3& position,
                                               const std::shared_ptr<engine::Sprite>& normal,
                                               const std::shared_ptr<engine::Sprite>& pressed,
                                               float size) {
    engine::World& world = engine::World::Current();
    engine::GameObject& button = world.CreateObject(name, &parent);
    button.transform().localPosition = position;
    FaceCamera(button);
    auto& picture = button.AddComponent<engine::SpriteRenderer>();
    picture.sprite = normal;
    auto& collider = button.AddComponent<engine::Collider>();
    collider.size = {size, size, 0.3f};

    // Just in front of the normal picture (the camera looks along the button's +z).
    engine::GameObject& down = world.CreateObject("Pressed", &button.transform());
    down.transform().localPosition = {0.0f, 0.0f, -0.01f};
    auto& pressedPicture = down.AddComponent<engine::SpriteRenderer>();
    pressedPicture.sprite = pressed;
    // The pressed picture starts both fully transparent and disabled, so code that shows it must
    // enable the renderer and raise the alpha.
    pressedPicture.color = {1.0f, 1.0f, 1.0f, 0.0f};
    pressedPicture.SetEnabled(false);
    return button;
}

}  // namespace aqueduct::menu
