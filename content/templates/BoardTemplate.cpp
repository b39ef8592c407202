// BoardTemplate: the board holder.

#include "content/templates/BoardTemplate.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

namespace aqueduct {

void BoardTemplate::Build(engine::GameObject& root) {
    auto& filter = root.AddComponent<engine::MeshFilter>();
    filter.mesh = std::make_shared<engine::Mesh>();
    filter.mesh->name = "Board";
    auto& renderer = root.AddComponent<engine::MeshRenderer>();
    renderer.sharedMaterial = engine::World::Current().resources().Load<engine::Material>("Sluvet");
    renderer.SetEnabled(false);
}

}  // namespace aqueduct
