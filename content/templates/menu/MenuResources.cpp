// MenuResources: hands the resource store the menu's pictures and materials by name.

#include "content/templates/menu/MenuResources.h"

#include "content/templates/menu/MenuMaterials.h"
#include "content/templates/menu/MenuSprites.h"
#include "engine/resources/Resources.h"

namespace aqueduct::menu {

void MenuResources::Register(engine::Resources& resources) {
    resources.AddProvider<engine::Sprite>(
        [](std::string_view path) { return MenuSprites::Named(path); });
    resources.AddProvider<engine::Material>(
        [](std::string_view path) { return MenuMaterials::Named(path); });
}

}  // namespace aqueduct::menu
