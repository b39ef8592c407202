// SceneryMaterials: the materials of the level sceneries, offered to the resource store by name.

#include "content/templates/scenery/SceneryMaterials.h"

#include <string>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace aqueduct {

// Makes the lit, vertex-coloured scenery materials and fetches them by name. Build gives null for
// a name outside its four, while Load goes through the running world's store, so it needs a
// current world and a provider such as the one SceneryLibrary registers.
std::shared_ptr<engine::Material> SceneryMaterials::Build(std::string_view name) {
    if (name != kMeadow && name != kFoliage && name != kProps && name != kLights)
        return nullptr;
    auto material = std::make_shared<engine::Material>(std::string(name), "lit");
    material->EnableKeyword("VERTEX_COLORS");
    material->SetColor("_Color", {1.0f, 1.0f, 1.0f, 1.0f});
    material->SetFloat("_LightAttenuation", name == kLights ? 1.6f : 1.0f);
    if (name == kMeadow || name == kFoliage)
        material->EnableKeyword("_WINTER_OFF");
    return material;
}

std::shared_ptr<engine::Material> SceneryMaterials::Load(const char* name) {
    return engine::World::Current().resources().Load<engine::Material>(name);
}

}  // namespace aqueduct
