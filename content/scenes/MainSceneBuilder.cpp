#include "content/scenes/MainSceneBuilder.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/board/Style.h"

namespace aqueduct {

void MainSceneBuilder::Build(engine::Scene& scene) {
    engine::World& world = engine::World::Current();

    engine::GameObject& camera = world.CreateObjectIn("Main Camera", scene);
    camera.transform().localPosition = {0.0f, 9.0f, -7.5f};
    camera.transform().SetLocalEulerAngles({50.0f, 0.0f, 0.0f});
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.isMain = true;
    cam.orthographicSize = 3.6f;

    engine::GameObject& style = world.CreateObjectIn("Style", scene);
    auto& component = style.AddComponent<Style>();
    component.style = world.resources().Load<StyleAsset>("Style");
}

}  // namespace aqueduct
