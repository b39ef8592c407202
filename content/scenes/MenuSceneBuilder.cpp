#include "content/scenes/MenuSceneBuilder.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace aqueduct {
namespace {

// A plain sky-coloured sheet far below the camera's view of the islands.
std::shared_ptr<engine::Sprite> BackdropSprite() {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "MenuBackdrop";
    sprite->width = sprite->height = 1;
    sprite->rgba = {178, 214, 236, 255};
    sprite->pixelsPerUnit = 1.0f / 60.0f;  // 60 x 60 world units
    return sprite;
}

}  // namespace

void MenuSceneBuilder::Build(engine::Scene& scene) {
    engine::World& world = engine::World::Current();
    engine::GameObject& backdrop = world.CreateObjectIn("MenuBackground", scene);
    backdrop.transform().localPosition = {0.0f, -2.0f, 0.0f};
    backdrop.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    backdrop.AddComponent<engine::SpriteRenderer>().sprite = BackdropSprite();
    // The chapter strip, its chapters and level buttons go under this holder.
    world.CreateObjectIn("ChapterSelector", scene);
}

}  // namespace aqueduct
